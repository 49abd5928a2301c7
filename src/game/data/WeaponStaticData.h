#pragma once
// One weapon: its key, looks, rarity, parameters at upgrade level 0 and at the top, price and unlock level.
#include <string>
#include "game/data/SoundPreset.h"

#include "engine/assets/AssetStore.h"
#include "game/data/Parameters.h"
#include "game/data/TypeIds.h"

namespace hive {

/// The currency of every upgrade and the prices of the first and the last one.
struct WeaponUpgradeCost {
    hive::CurrencyTypeID CurrencyTypeID = hive::CurrencyTypeID::Coin;
    int BasePrice = 0;
    int EndPrice = 0;
    void Describe(hf::Fields& fields);
};

/// How the weapon grows over its upgrade levels.
struct WeaponProgressing {
    WeaponUpgradeCost UpgradeCost;
    hf::Curve WeaponProgressCurve;
    int StartATK = 0;
    int EndATK = 0;
    WeaponParameters MaxWeaponParameters;
    void Describe(hf::Fields& fields);
};

struct WeaponUnlockCondition {
    int LevelToUnlock = 0;
    bool BuyInShop = false;
    void Describe(hf::Fields& fields);
};

/// A data asset of the folder "StaticData/Weapons".
struct WeaponStaticData {
    hive::WeaponTypeID WeaponTypeID = hive::WeaponTypeID::Nothing;
    std::string Name;
    std::string Ico;           // sprite resource path
    hf::TemplateRef<> Prefab;  // the weapon object made at level start
    WeaponRareTypeID RareTypeID = WeaponRareTypeID::Standart;
    hive::WeaponParameters WeaponParameters;
    WeaponProgressing Progressing;
    WeaponUnlockCondition UnlockCondition;
    SoundPreset ShotSound;  // played at every shot

    /// The unit shown behind a parameter value in the weapon details window; throws for ids that are no
    /// weapon row.
    static std::string GetBaseParameterValueSuffixText(PerkParameterTypeID typeID);
    void Describe(hf::Fields& fields);
};

}  // namespace hive
