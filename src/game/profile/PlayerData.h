#pragma once
// The saved profile: wallet, settings, level progress, weapons, skills and tutorials.
#include <string>
#include <vector>

#include "game/data/TypeIds.h"

namespace hive {

struct GameDefaults;

/// An amount of one currency.
struct Price {
    Price() = default;
    explicit Price(hive::CurrencyTypeID currencyTypeID) : CurrencyTypeID(currencyTypeID) {}
    Price(hive::CurrencyTypeID currencyTypeID, int amount) : CurrencyTypeID(currencyTypeID), Amount(amount) {}
    hive::CurrencyTypeID CurrencyTypeID = hive::CurrencyTypeID::Coin;
    int Amount = 0;
    /// "Coin;: Amount: 25".
    std::string ToString() const;
};

struct PlayerWallet {
    PlayerWallet(int startCoins, int startGems);
    Price Coins{CurrencyTypeID::Coin};
    Price Gems{CurrencyTypeID::Gem};
    /// The live record of the currency; throws for a value without a case.
    Price& GetCurrency(CurrencyTypeID currencyTypeID);
    const Price& GetCurrency(CurrencyTypeID currencyTypeID) const;
};

struct SettingsData {
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool VibrationsEnabled = true;
};

struct LevelsProgressData {
    /// The index, in the level list, of the furthest level the player may play.
    int LevelProgress = 0;
};

/// An unlocked weapon and its upgrade level.
struct WeaponData {
    hive::WeaponTypeID WeaponTypeID = hive::WeaponTypeID::Nothing;
    int Level = 0;
    int Coins = 0;
};

struct WeaponsProgress {
    explicit WeaponsProgress(WeaponTypeID defaultWeapon) : EquippedWeapon(defaultWeapon) {}
    WeaponTypeID EquippedWeapon = WeaponTypeID::Nothing;
    /// In unlock order, at most one entry per weapon.
    std::vector<WeaponData> UnlockedWeapons;
};

struct SkillsProgressData {
    /// Skill ids in collection order.
    std::vector<int> CollectedSkills;
};

struct TutorialData {
    std::vector<TutorialTypeID> ShowedTutorials;
    bool IsInventoryFirstTutorialCompleted = false;
    bool IsInventorySecondTutorialCompleted = false;
    bool IsTurorialChainCompleted = false;
};

/// The whole profile; a new one starts from the balance's game defaults.
struct PlayerData {
    explicit PlayerData(const GameDefaults& gameDefaults);
    hive::PlayerWallet PlayerWallet;
    hive::SettingsData SettingsData;
    hive::LevelsProgressData LevelsProgressData;
    hive::WeaponsProgress WeaponsProgress;
    SkillsProgressData SkillsProgress;
    hive::TutorialData TutorialData;
};

}  // namespace hive
