#include "game/data/BalanceStaticData.h"

#include "engine/core/Error.h"

namespace hive {

// The text key and the member are tied together only by this call. Renaming the member leaves the
// key as it was, while changing the text changes the name looked for in the data.
void GameDefaults::Describe(hf::Fields& fields) {
    fields.Optional("StartCoins", StartCoins);
    fields.Optional("StartGems", StartGems);
    fields.Optional("DefaultWeapon", DefaultWeapon);
    fields.Optional("EnableVisualAttackRadius", EnableVisualAttackRadius);
}

void MoveSettings::Describe(hf::Fields& fields) {
    fields.Optional("DollRotationSpeed", DollRotationSpeed);
    fields.Optional("ChangeDirectionSpeed", ChangeDirectionSpeed);
    fields.Optional("FullSpeedThreshold", FullSpeedThreshold);
}

void EnemiesDefaults::Describe(hf::Fields& fields) {
    fields.Optional("EnemyAttackAnimationSpeedMult", EnemyAttackAnimationSpeedMult);
    fields.Optional("DistatnceToWakeUp", DistatnceToWakeUp);
}

void ExperienceForPickable::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("Value", Value);
}

// Scans in list order, so with entries of 5 and then 9 for one type the result is 5 and the 9 is
// never reached. A stored value of 0 is returned like any other; only a missing type, or an empty
// list, reaches the throw.
int ExperienceDefaults::GetExperienceForPickable(PickableItemTypeID itemTypeID) const {
    for (auto& p : _pickables)
        if (p.TypeID == itemTypeID) return p.Value;
    throw hf::ArgumentError("no data for " + hf::EnumName(itemTypeID));
}

void ExperienceDefaults::Describe(hf::Fields& fields) {
    fields.Optional("ExperienceToUnlock", ExperienceToUnlock);
    // The key keeps the leading underscore of the member.
    fields.Optional("_pickables", _pickables);
}

void PickableDefault::Describe(hf::Fields& fields) {
    fields.Optional("DefaultThrowPreset", DefaultThrowPreset);
}

void SettingsDefaults::Describe(hf::Fields& fields) {
    fields.Optional("VibrationIntensity", VibrationIntensity);
}

void WeaponParameterStaticData::Describe(hf::Fields& fields) {
    fields.Optional("ParameterTypeID", ParameterTypeID);
    fields.Optional("Ico", Ico);
    fields.Optional("Name", Name);
}

// Returns a reference into _weaponParameterStrings, not a copy. It stays valid only while this
// record lives and the list is not resized or reassigned.
const WeaponParameterStaticData& WeaponsBalance::GetParametersStrings(PerkParameterTypeID typeID) const {
    for (auto& row : _weaponParameterStrings)
        if (row.ParameterTypeID == typeID) return row;
    // Reached for a parameter without a row, which includes every parameter while the list is
    // empty.
    throw hf::Error("You try get strings for parameter " + hf::EnumName(typeID) +
                    ", but it is not weapon parameter");
}

void WeaponsBalance::Describe(hf::Fields& fields) {
    fields.Optional("_weaponParameterStrings", _weaponParameterStrings);
    fields.Optional("WeaponUpgradePriceCurve", WeaponUpgradePriceCurve);
    fields.Optional("WeaponsMaxLevel", WeaponsMaxLevel);
    fields.Optional("RicochetedBulletsLifeTimeMult", RicochetedBulletsLifeTimeMult);
}

// The result refers to a member of this record, so it must not outlive the record. The text may be
// empty, since CoinsSprite and GemsSprite have no initial value.
const std::string& CurrencySpritesStorage::GetIco(CurrencyTypeID currencyTypeID) const {
    switch (currencyTypeID) {
        case CurrencyTypeID::Coin:
            return CoinsSprite;
        case CurrencyTypeID::Gem:
            return GemsSprite;
    }
    // With no default case, an id other than Coin or Gem leaves the switch and lands here. Without
    // the throw the function would end without returning a reference.
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

// Pairs with GetIco: a new currency needs a case in both switches, or one of them throws for it.
const std::string& CurrencySpritesStorage::GetName(CurrencyTypeID currencyTypeID) const {
    switch (currencyTypeID) {
        case CurrencyTypeID::Coin:
            return CoinsName;
        case CurrencyTypeID::Gem:
            return GemsName;
    }
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

void CurrencySpritesStorage::Describe(hf::Fields& fields) {
    fields.Optional("CoinsSprite", CoinsSprite);
    fields.Optional("GemsSprite", GemsSprite);
    fields.Optional("CoinsName", CoinsName);
    fields.Optional("GemsName", GemsName);
}

void PerkSelectWindowDefaults::Describe(hf::Fields& fields) {
    fields.Optional("GoodPropertyColor", GoodPropertyColor);
    fields.Optional("BadPropertyColor", BadPropertyColor);
    fields.Optional("CoinsForChoose", CoinsForChoose);
    fields.Optional("GemsForChoose", GemsForChoose);
}

void SkillRareBalance::Describe(hf::Fields& fields) {
    fields.Optional("RareTypeID", RareTypeID);
    fields.Optional("Name", Name);
    fields.Optional("Priority", Priority);
}

// PriorityFor and GetRareName both go through this scan, so they share its first-match rule and
// its exception for a rarity without an entry. GetRareName also passes on a reference into the
// list, which resizing the list would invalidate.
const SkillRareBalance& SkillsBalance::GetBalanceFor(ParameterBonusRareTypeID rareTypeID) const {
    for (auto& b : _rarePriorities)
        if (b.RareTypeID == rareTypeID) return b;
    throw hf::Error("no balance for " + hf::EnumName(rareTypeID));
}

// StartGemsPrice and MaxGemsPrice are taken as they come; nothing here checks that the start is
// not above the maximum.
void SkillsBalance::Describe(hf::Fields& fields) {
    fields.Optional("_rarePriorities", _rarePriorities);
    fields.Optional("StartGemsPrice", StartGemsPrice);
    fields.Optional("MaxGemsPrice", MaxGemsPrice);
    fields.Optional("PriceGrowCurve", PriceGrowCurve);
    fields.Optional("RerollGemsPrice", RerollGemsPrice);
}

void DefaultParameters::Describe(hf::Fields& fields) {
    fields.Optional("Player", Player);
    fields.Optional("Blades", Blades);
    fields.Optional("Aura", Aura);
    fields.Optional("LaserStrike", LaserStrike);
    fields.Optional("Drone", Drone);
    fields.Optional("SkillsBalance", SkillsBalance);
    fields.Optional("PerkSelectWindowDefaults", PerkSelectWindowDefaults);
}

// The root of the records. A new section needs both a member in the header and a line here, or its
// values stay at their initial ones.
void BalanceStaticData::Describe(hf::Fields& fields) {
    fields.Optional("GameDefaults", GameDefaults);
    fields.Optional("MoveSettings", MoveSettings);
    fields.Optional("EnemiesDefaults", EnemiesDefaults);
    fields.Optional("ExperienceDefaults", ExperienceDefaults);
    fields.Optional("PickableDefault", PickableDefault);
    fields.Optional("SettingsDefaults", SettingsDefaults);
    fields.Optional("WeaponsBalance", WeaponsBalance);
    fields.Optional("CurrencySpritesStorage", CurrencySpritesStorage);
    fields.Optional("DefaultParameters", DefaultParameters);
}

}  // namespace hive
