/*
 * Checks how a profile is turned into stored JSON and back. Saving writes the text under
 * "PlayerData" together with a last good copy; loading repairs it value by value or, when the text
 * as a whole is no profile, sets it aside and turns to the copy. The tests write broken texts
 * straight into the in-memory preferences and compare what Load returns. A null result means that
 * there is no profile to use.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive::test {
namespace {

class SaveLoadServiceTest : public GameDataTest {
protected:
    // Made at the first call and then reused, so the saves and loads of a test go through the same
    // service.
    SaveLoadService& Service() {
        if (!_service) _service = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        return *_service;
    }
    PlayerData NewProfile() { return PlayerData(StaticData().Balance().GameDefaults); }

    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    std::unique_ptr<SaveLoadService> _service;
};

TEST_F(SaveLoadServiceTest, StoresTheProfileInItsFixedFormAndReadsItBack) {
    auto profile = std::make_unique<PlayerData>(NewProfile());
    profile->PlayerWallet.Coins.Amount = 250;
    profile->PlayerWallet.Gems.Amount = 7;
    profile->SettingsData.MusicEnabled = false;
    profile->LevelsProgressData.LevelProgress = 3;
    profile->WeaponsProgress.EquippedWeapon = WeaponTypeID::ShotGun1;
    profile->WeaponsProgress.UnlockedWeapons = {{WeaponTypeID::Ak47, 4, 0}, {WeaponTypeID::ShotGun1, 0, 0}};
    profile->SkillsProgress.CollectedSkills = {202, 1};
    profile->TutorialData.ShowedTutorials = {TutorialTypeID::WeaponUpgrade, TutorialTypeID::StartGame};
    // SaveProgress writes the profile that _progress holds, so it has to be handed over first.
    _progress.SetPlayerData(std::move(profile));
    Service().SaveProgress();

    // The whole text is compared because existing saves depend on it: a renamed field or a changed
    // enum number would make stored values unreadable. Enums are stored as numbers, such as 10 for
    // ShotGun1 and 3 for StartGame, and even odd names such as IsTurorialChainCompleted are part
    // of the form.
    EXPECT_EQ(
        _preferences.GetString("PlayerData"),
        R"({"PlayerWallet":{"Coins":{"CurrencyTypeID":0,"Amount":250},"Gems":{"CurrencyTypeID":1,"Amount":7}},)"
        R"("SettingsData":{"SoundEnabled":true,"MusicEnabled":false,"VibrationsEnabled":true},)"
        R"("LevelsProgressData":{"LevelProgress":3},)"
        R"("WeaponsProgress":{"EquippedWeapon":10,"UnlockedWeapons":[{"WeaponTypeID":1,"Level":4,"Coins":0},)"
        R"({"WeaponTypeID":10,"Level":0,"Coins":0}]},)"
        R"("SkillsProgress":{"CollectedSkills":[202,1]},)"
        R"("TutorialData":{"ShowedTutorials":[0,3],"IsInventoryFirstTutorialCompleted":false,)"
        R"("IsInventorySecondTutorialCompleted":false,"IsTurorialChainCompleted":false}})");
    EXPECT_EQ(_preferences.saves, 1);

    auto back = Service().Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PlayerWallet.Coins.Amount, 250);
    EXPECT_EQ(back->PlayerWallet.Gems.CurrencyTypeID, CurrencyTypeID::Gem);
    EXPECT_FALSE(back->SettingsData.MusicEnabled);
    EXPECT_TRUE(back->SettingsData.SoundEnabled);
    EXPECT_EQ(back->LevelsProgressData.LevelProgress, 3);
    EXPECT_EQ(back->WeaponsProgress.EquippedWeapon, WeaponTypeID::ShotGun1);
    ASSERT_EQ(back->WeaponsProgress.UnlockedWeapons.size(), 2u);
    EXPECT_EQ(back->WeaponsProgress.UnlockedWeapons[0].Level, 4);
    EXPECT_EQ(back->SkillsProgress.CollectedSkills, (std::vector{202, 1}));
    EXPECT_EQ(back->TutorialData.ShowedTutorials,
              (std::vector{TutorialTypeID::WeaponUpgrade, TutorialTypeID::StartGame}));
}

TEST_F(SaveLoadServiceTest, NothingStoredGivesNoProfile) {
    EXPECT_EQ(Service().Load(), nullptr);
    _preferences.SetString("PlayerData", "");
    EXPECT_EQ(Service().Load(), nullptr);
}

TEST_F(SaveLoadServiceTest, DamagedValuesFallBackToTheirDefaultsAndKeepTheRest) {
    // Each stored text against what the loaded profile shows.
    struct Case {
        const char* name;
        const char* stored;
        std::function<void(const PlayerData&)> check;
    } cases[] = {
        {"missing fields", R"({"PlayerWallet":{"Coins":{"Amount":40}}})",
         [](const PlayerData& p) {
             EXPECT_EQ(p.PlayerWallet.Coins.Amount, 40);
             EXPECT_EQ(p.PlayerWallet.Coins.CurrencyTypeID, CurrencyTypeID::Coin);
             EXPECT_EQ(p.WeaponsProgress.EquippedWeapon, WeaponTypeID::Ak47);
             EXPECT_TRUE(p.SettingsData.VibrationsEnabled);
         }},
        {"negative progress",
         R"({"LevelsProgressData":{"LevelProgress":-3},"PlayerWallet":{"Gems":{"Amount":9}}})",
         [](const PlayerData& p) {
             // A negative level is raised to 0, while the gems next to it are kept.
             EXPECT_EQ(p.LevelsProgressData.LevelProgress, 0);
             EXPECT_EQ(p.PlayerWallet.Gems.Amount, 9);
         }},
        {"weapons without records",
         R"({"WeaponsProgress":{"EquippedWeapon":99,"UnlockedWeapons":[{"WeaponTypeID":0},{"WeaponTypeID":2,"Level":3},
             {"WeaponTypeID":"Ak47"},{"Level":1},5]}})",
         [](const PlayerData& p) {
             EXPECT_EQ(p.WeaponsProgress.EquippedWeapon, WeaponTypeID::Ak47);
             // Of the five entries one stays: number 0, a weapon name instead of a number, an
             // entry without a type and a bare 5 are dropped one by one, and the good one keeps
             // its level.
             ASSERT_EQ(p.WeaponsProgress.UnlockedWeapons.size(), 1u);
             EXPECT_EQ(p.WeaponsProgress.UnlockedWeapons[0].WeaponTypeID, WeaponTypeID::Rifle2);
             EXPECT_EQ(p.WeaponsProgress.UnlockedWeapons[0].Level, 3);
         }},
        {"wrong types",
         R"({"PlayerWallet":{"Coins":{"CurrencyTypeID":"Coin","Amount":"lots"},"Gems":{"Amount":2.5}},
             "SettingsData":{"SoundEnabled":0,"MusicEnabled":false},"LevelsProgressData":[],"SkillsProgress":{"CollectedSkills":[1,"x",202]},
             "TutorialData":{"ShowedTutorials":{"a":1},"IsTurorialChainCompleted":true}})",
         [](const PlayerData& p) {
             EXPECT_EQ(p.PlayerWallet.Coins.Amount, 0);
             // A fraction is not rounded to 2 or 3; it counts as a wrong type.
             EXPECT_EQ(p.PlayerWallet.Gems.Amount, 0);
             // The number 0 is not taken for false, so the setting keeps its default of true.
             EXPECT_TRUE(p.SettingsData.SoundEnabled);
             EXPECT_FALSE(p.SettingsData.MusicEnabled);
             EXPECT_EQ(p.SkillsProgress.CollectedSkills, (std::vector{1, 202}));
             EXPECT_TRUE(p.TutorialData.ShowedTutorials.empty());
             EXPECT_TRUE(p.TutorialData.IsTurorialChainCompleted);
         }},
        {"numbers out of range",
         R"({"PlayerWallet":{"Coins":{"Amount":4294967296}},"TutorialData":{"ShowedTutorials":[2,9,-1]}})",
         [](const PlayerData& p) {
             // 4294967296 is 2 to the power 32 and does not fit a 32-bit amount.
             EXPECT_EQ(p.PlayerWallet.Coins.Amount, 0);
             // Three numbers are stored and two come back: an undeclared number is dropped, but
             // Nothing is a declared value and stays.
             EXPECT_EQ(p.TutorialData.ShowedTutorials,
                       (std::vector{TutorialTypeID::CollectSkill, TutorialTypeID::Nothing}));
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        _preferences.SetString("PlayerData", c.stored);
        auto loaded = Service().Load();
        ASSERT_TRUE(loaded);
        c.check(*loaded);
    }
    // Repairing single values does not count as damage to the text, so nothing was set aside.
    EXPECT_FALSE(_preferences.HasKey("PlayerData.Damaged"));
}

TEST_F(SaveLoadServiceTest, TextThatIsNoProfileIsSetAsideAndTheLastGoodCopyIsUsed) {
    PlayerData good = NewProfile();
    good.PlayerWallet.Coins.Amount = 77;
    // Save also writes the last good copy, which is what the load below falls back on.
    Service().Save(good);
    _preferences.SetString("PlayerData", "{\"PlayerWallet\": {");

    ExpectError("The saved profile is damaged");
    auto loaded = Service().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PlayerWallet.Coins.Amount, 77);
    EXPECT_EQ(_preferences.GetString("PlayerData.Damaged"), "{\"PlayerWallet\": {");

    // With no good copy left, there is no profile and the start-up makes a new one; the first damaged
    // text is not overwritten.
    _preferences.values.erase("PlayerData.LastGood");
    // Valid JSON but a list and not an object, which counts as damaged as well.
    _preferences.SetString("PlayerData", "[1, 2]");
    ExpectError("The saved profile is damaged");
    EXPECT_EQ(Service().Load(), nullptr);
    EXPECT_EQ(_preferences.GetString("PlayerData.Damaged"), "{\"PlayerWallet\": {");
    EXPECT_EQ(_preferences.GetString("PlayerData.Damaged2"), "[1, 2]");
}

TEST(PlayerData, NewProfileAndWalletRecords) {
    GameDefaults defaults;
    defaults.StartCoins = 15;
    defaults.StartGems = 3;
    defaults.DefaultWeapon = WeaponTypeID::Rifle2;
    PlayerData p(defaults);
    EXPECT_EQ(p.PlayerWallet.GetCurrency(CurrencyTypeID::Coin).Amount, 15);
    // The addresses are compared because amounts are changed through the returned reference; with
    // a copy the change would be lost.
    EXPECT_EQ(&p.PlayerWallet.GetCurrency(CurrencyTypeID::Gem), &p.PlayerWallet.Gems);
    EXPECT_EQ(p.WeaponsProgress.EquippedWeapon, WeaponTypeID::Rifle2);
    // The default weapon is equipped without being unlocked.
    EXPECT_TRUE(p.WeaponsProgress.UnlockedWeapons.empty());
    // Coin is 0 and Gem is 1, so 2 is the first number past the currencies.
    EXPECT_THROW(p.PlayerWallet.GetCurrency(static_cast<CurrencyTypeID>(2)), hf::ArgumentOutOfRangeError);
    EXPECT_EQ(Price(CurrencyTypeID::Coin, 25).ToString(), "Coin;: Amount: 25");

    AnalyticsData session("id");
    // A new record and a session count of 1 both mean the first session; a count of 2 no longer
    // does.
    EXPECT_TRUE(session.IsFirstSession());
    session.SessionAmount = 1;
    EXPECT_TRUE(session.IsFirstSession());
    session.SessionAmount = 2;
    EXPECT_FALSE(session.IsFirstSession());
}

}  // namespace
}  // namespace hive::test
