/*
 * Binds the weapon records to their named data fields and supplies the unit text for parameter
 * values. WeaponStaticData::Describe is the entry point, and its nested records list their own
 * fields the same way. The strings are the keys used in the data files, so renaming one means
 * changing those files as well.
 */
#include "game/data/WeaponStaticData.h"

#include "engine/core/Error.h"

namespace hive {

void WeaponUpgradeCost::Describe(hf::Fields& fields) {
    fields.Optional("CurrencyTypeID", CurrencyTypeID);
    fields.Optional("BasePrice", BasePrice);
    fields.Optional("EndPrice", EndPrice);
}

void WeaponProgressing::Describe(hf::Fields& fields) {
    fields.Optional("UpgradeCost", UpgradeCost);
    fields.Optional("WeaponProgressCurve", WeaponProgressCurve);
    fields.Optional("StartATK", StartATK);
    fields.Optional("EndATK", EndATK);
    fields.Optional("MaxWeaponParameters", MaxWeaponParameters);
}

void WeaponUnlockCondition::Describe(hf::Fields& fields) {
    fields.Optional("LevelToUnlock", LevelToUnlock);
    fields.Optional("BuyInShop", BuyInShop);
}

std::string WeaponStaticData::GetBaseParameterValueSuffixText(PerkParameterTypeID typeID) {
    using P = PerkParameterTypeID;
    switch (typeID) {
        case P::WeaponAttackRadius:
            // The space is part of the suffix, so value and unit can be joined directly: 12
            // becomes "12 m".
            return " m";
        case P::WeaponReloadCooldown:
        case P::WeaponFireTempo:
            return " sec";
        case P::WeaponMagazine:
        case P::WeaponBulletsPerShot:
        case P::WeaponBulletPenetrationAmount:
        case P::WeaponBulletDamage:
        case P::WeaponKnockBackPower:
            return "";
        case P::WeaponShotFunnel:
        case P::WeaponBulletSpeed:
        case P::WeaponFirstRicochetCount:
        case P::WeaponRicochetLives:
        case P::WeaponRicochetDamageDecrease:
            // These are weapon parameters without a unit text, so they get an error with the id's
            // name, while ids unlisted here, such as Luck, fall to the argument error below.
            throw hf::Error(hf::EnumName(typeID) + " is bad parameter for weapon!");
        default:
            throw hf::ArgumentOutOfRangeError("typeID");
    }
}

void WeaponStaticData::Describe(hf::Fields& fields) {
    fields.Optional("WeaponTypeID", WeaponTypeID);
    fields.Optional("Name", Name);
    fields.Optional("Ico", Ico);
    fields.Optional("Prefab", Prefab);
    fields.Optional("RareTypeID", RareTypeID);
    fields.Optional("WeaponParameters", WeaponParameters);
    fields.Optional("Progressing", Progressing);
    fields.Optional("UnlockCondition", UnlockCondition);
    fields.Optional("ShotSound", ShotSound);
}

}  // namespace hive
