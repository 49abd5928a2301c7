#pragma once
// The global tuning of the game: new-profile defaults, movement, enemies, experience, weapons, currencies,
// default parameters, lobby skills and the perk window.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/data/ItemThrowPreset.h"
#include "game/data/Parameters.h"
#include "game/data/TypeIds.h"

namespace hive {

/// What a new profile starts with.
struct GameDefaults {
    int StartCoins = 0;
    int StartGems = 0;
    WeaponTypeID DefaultWeapon = WeaponTypeID::Nothing;
    bool EnableVisualAttackRadius = true;
    void Describe(hf::Fields& fields);
};

/// How the player's movement follows the stick.
struct MoveSettings {
    float DollRotationSpeed = 8;
    float ChangeDirectionSpeed = 42;
    float FullSpeedThreshold = 0.15f;
    void Describe(hf::Fields& fields);
};

/// Settings shared by all enemies.
struct EnemiesDefaults {
    float EnemyAttackAnimationSpeedMult = 1;
    float DistatnceToWakeUp = 10;
    void Describe(hf::Fields& fields);
};

/// Experience given by one kind of experience item.
struct ExperienceForPickable {
    PickableItemTypeID TypeID = PickableItemTypeID::Nothing;
    int Value = 1;
    void Describe(hf::Fields& fields);
};

/// Level-up thresholds and experience per item.
struct ExperienceDefaults {
    std::vector<int> ExperienceToUnlock;
    std::vector<ExperienceForPickable> _pickables;
    /// The value of the first entry for the type; throws when there is none.
    int GetExperienceForPickable(PickableItemTypeID itemTypeID) const;
    void Describe(hf::Fields& fields);
};

struct PickableDefault {
    ItemThrowPreset DefaultThrowPreset;
    void Describe(hf::Fields& fields);
};

struct SettingsDefaults {
    float VibrationIntensity = 1;
    void Describe(hf::Fields& fields);
};

/// Name and icon of one weapon parameter in the weapon details window.
struct WeaponParameterStaticData {
    PerkParameterTypeID ParameterTypeID = PerkParameterTypeID::Nothing;
    std::string Ico;  // sprite resource path
    std::string Name;
    void Describe(hf::Fields& fields);
};

struct WeaponsBalance {
    std::vector<WeaponParameterStaticData> _weaponParameterStrings;
    hf::Curve WeaponUpgradePriceCurve;
    int WeaponsMaxLevel = 0;
    float RicochetedBulletsLifeTimeMult = 0.7f;
    /// The first row of the parameter; throws when the parameter has none.
    const WeaponParameterStaticData& GetParametersStrings(PerkParameterTypeID typeID) const;
    void Describe(hf::Fields& fields);
};

/// Icons and names of the two currencies.
struct CurrencySpritesStorage {
    std::string CoinsSprite;  // sprite resource paths
    std::string GemsSprite;
    std::string CoinsName = "Coin";
    std::string GemsName = "Gem";
    const std::string& GetIco(CurrencyTypeID currencyTypeID) const;
    const std::string& GetName(CurrencyTypeID currencyTypeID) const;
    void Describe(hf::Fields& fields);
};

/// Colours of property lines and the currency amounts offered in place of a perk.
struct PerkSelectWindowDefaults {
    hf::Color GoodPropertyColor{0, 1, 0, 1};
    hf::Color BadPropertyColor{1, 0, 0, 1};
    int CoinsForChoose = 10;
    int GemsForChoose = 1;
    void Describe(hf::Fields& fields);
};

/// Display name and draw weight of one skill rarity.
struct SkillRareBalance {
    ParameterBonusRareTypeID RareTypeID = ParameterBonusRareTypeID::Common;
    std::string Name;
    int Priority = 0;
    void Describe(hf::Fields& fields);
};

/// Lobby skill prices and rarity weights.
struct SkillsBalance {
    std::vector<SkillRareBalance> _rarePriorities;
    int StartGemsPrice = 5;
    int MaxGemsPrice = 300;
    hf::Curve PriceGrowCurve;
    int RerollGemsPrice = 5;
    /// The first entry of the rarity; throws when there is none.
    const SkillRareBalance& GetBalanceFor(ParameterBonusRareTypeID rareTypeID) const;
    int PriorityFor(ParameterBonusRareTypeID rareTypeID) const { return GetBalanceFor(rareTypeID).Priority; }
    const std::string& GetRareName(ParameterBonusRareTypeID rareTypeID) const {
        return GetBalanceFor(rareTypeID).Name;
    }
    void Describe(hf::Fields& fields);
};

/// Base parameters of the player and the perk weapons, with the skill and perk window balance.
struct DefaultParameters {
    PlayerParameters Player;
    BoomerangBladesParameters Blades;
    AuraParameters Aura;
    SpaceshipLaserStrikeParameters LaserStrike;
    DroneParameters Drone;
    hive::SkillsBalance SkillsBalance;
    hive::PerkSelectWindowDefaults PerkSelectWindowDefaults;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/Balance/Balance".
struct BalanceStaticData {
    hive::GameDefaults GameDefaults;
    hive::MoveSettings MoveSettings;
    hive::EnemiesDefaults EnemiesDefaults;
    hive::ExperienceDefaults ExperienceDefaults;
    hive::PickableDefault PickableDefault;
    hive::SettingsDefaults SettingsDefaults;
    hive::WeaponsBalance WeaponsBalance;
    hive::CurrencySpritesStorage CurrencySpritesStorage;
    hive::DefaultParameters DefaultParameters;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
