/*
 * Runs the weapon, skill, wallet and tutorial services against one profile held in memory and
 * checks prices, offers, events, saves and analytics reports. A test calls Build first, which
 * makes the profile and then the services over it; changes made later straight to the profile are
 * seen at the next call. Signals append to _events, the tracker to its reports, and the preference
 * storage counts saves, so the order and number of side effects can be compared. Tests that need
 * known numbers write JSON into an AssetCopy before Build loads from its root.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "GameTestSupport.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/SkillService.h"
#include "game/profile/TutorialService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"

namespace hive::test {
namespace {

/// Writes down every report.
/// The real tracker over a silent back-end, recording the lobby services' reports.
class RecordingTracker : public AnalyticsTracker {
public:
    RecordingTracker() : AnalyticsTracker(_silent) {}
    void TrackWeaponUpgrade(const std::string& weaponId, int newLevel, const std::string& currency,
                            int price) override {
        reports.push_back(fmt::format("upgrade {} {} {} {}", weaponId, newLevel, currency, price));
    }
    void TrackWeaponEquip(const std::string& weaponId) override { reports.push_back("equip " + weaponId); }
    void TrackWeaponUnlock(const std::string& weaponId) override { reports.push_back("unlock " + weaponId); }
    void TrackSkillRouletteStart(int gemPrice) override {
        reports.push_back(fmt::format("roulette {}", gemPrice));
    }
    void TrackSkillChosen(int skillId) override { reports.push_back(fmt::format("chosen {}", skillId)); }
    std::vector<std::string> reports;

private:
    AnalyticService _silent;
};

/// The lobby services over a profile of the balance's defaults; `Build` after changing the assets.
class LobbyServicesTest : public GameDataTest {
protected:
    // The asset root is set before anything asks for StaticData, because the default profile and
    // the services are made from it. A second call in the same test gives a new profile and new
    // services, while the stored preferences, the reports and _events carry over.
    void Build(const std::filesystem::path& root = hf::test::SourceAssets()) {
        Assets(root);
        _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _wallet = std::make_unique<WalletService>(_progress, *_saveLoad);
        _weapons = std::make_unique<WeaponsService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
        _skills = std::make_unique<SkillService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
        _tutorials = std::make_unique<TutorialService>(_progress, *_saveLoad);
    }
    PlayerData& Profile() { return *_progress.GetPlayerData(); }
    void SetGems(int gems) { Profile().PlayerWallet.Gems.Amount = gems; }

    // The services below are built over these three objects and over one another, so the
    // declaration order matters: members are destroyed in reverse, which takes the services away
    // before what they use.
    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    RecordingTracker _tracker;
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<WalletService> _wallet;
    std::unique_ptr<WeaponsService> _weapons;
    std::unique_ptr<SkillService> _skills;
    std::unique_ptr<TutorialService> _tutorials;
    std::vector<std::string> _events;
};

// --- weapons ---------------------------------------------------------------------------------------------

constexpr auto Gun = WeaponTypeID::ShotGun1;

// Replaces the ShotGun1 record with round numbers that can be worked out by hand. The curve is
// pasted in as raw JSON, so a named curve needs its own quotes; doubled braces are fmt's escape
// for single ones.
void WriteGun(const AssetCopy& copy, const char* progressCurve) {
    copy.Write("StaticData/Weapons/ShotGun1",
               fmt::format(R"({{"type": "WeaponStaticData", "WeaponTypeID": "ShotGun1",
        "WeaponParameters": {{"Magazine": 10, "BulletForce": {{"BulletDamage": 10}}}},
        "Progressing": {{"UpgradeCost": {{"CurrencyTypeID": "Coin", "BasePrice": 100, "EndPrice": 1000}},
            "WeaponProgressCurve": {}, "StartATK": 10, "EndATK": 25,
            "MaxWeaponParameters": {{"Magazine": 20, "BulletForce": {{"BulletDamage": 30}}}}}}}})",
                           progressCurve));
}

TEST_F(LobbyServicesTest, UpgradePricesAndAttackFollowTheLevel) {
    AssetCopy copy;
    // A flat curve yields 0.33 at every level, which pins the attack. Prices do not use it: they
    // run straight from 100 to 1000 over the 10 levels, so level 5 costs 100 + 900 x 5 / 10 = 550.
    WriteGun(copy, "[[0, 0.33], [1, 0.33]]");
    Build(copy.Root());
    ASSERT_EQ(_weapons->MaxUpgradePoints(), 10);
    EXPECT_THROW(_weapons->GetCurrentUpgradePrice(Gun), hf::InvalidOperationError);
    EXPECT_EQ(_weapons->GetCurrentATK(Gun), 15);  // 10 + 15 x 0.33 rounded up, also while locked
    _weapons->UnlockWeapon(Gun);
    // Far more than the top price of 1000, so a false CanUpgrade below can come from the level
    // alone.
    Profile().PlayerWallet.Coins.Amount = 100000;
    struct Case {
        int level, price;
        bool canUpgrade;
    } cases[] = {{0, 100, true}, {5, 550, true}, {10, 1000, false}};
    for (auto& c : cases) {
        Profile().WeaponsProgress.UnlockedWeapons.back().Level = c.level;
        EXPECT_EQ(_weapons->GetCurrentUpgradePrice(Gun).Amount, c.price) << c.level;
        EXPECT_EQ(_weapons->GetCurrentUpgradePrice(Gun).CurrencyTypeID, CurrencyTypeID::Coin);
        EXPECT_EQ(_weapons->CanUpgrade(Gun), c.canUpgrade) << c.level;
        EXPECT_EQ(_weapons->IsMaxLevelReached(Gun), !c.canUpgrade) << c.level;
    }
    EXPECT_THROW(_weapons->BuyUpgrade(Gun), hf::InvalidOperationError);
}

TEST_F(LobbyServicesTest, ParametersAreTheRecordsOwnAtTheBottomAndBlendedAbove) {
    AssetCopy copy;
    WriteGun(copy, "\"Linear\"");
    Build(copy.Root());
    _weapons->UnlockWeapon(Gun);
    // Level 0 needs no blending, so the service hands out the record's own object; the addresses
    // are compared to show that nothing was copied.
    auto base = _weapons->GetCurrenWeaponParameters(Gun);
    EXPECT_EQ(base.get(), &StaticData().ForWeapon(Gun).WeaponParameters);
    Profile().WeaponsProgress.UnlockedWeapons.back().Level = 5;
    // Level 5 of 10 is halfway on the linear curve: magazine 10 + (20 - 10) x 0.5 = 15 and damage
    // 10 + (30 - 10) x 0.5 = 20.
    auto half = _weapons->GetCurrenWeaponParameters(Gun);
    EXPECT_EQ(half->Magazine, 15);
    EXPECT_FLOAT_EQ(half->BulletForce.BulletDamage, 20);
    EXPECT_EQ(StaticData().ForWeapon(Gun).WeaponParameters.Magazine, 10);
}

TEST_F(LobbyServicesTest, UnlockingMarksNewWeaponsButNotTheEquippedOne) {
    Build();
    _weapons->NewWeaponsListUpdated().Connect([this] { _events.push_back("new list"); });
    _weapons->WeaponUnlocked().Connect(
        [this](WeaponTypeID w) { _events.push_back("unlocked " + hf::EnumName(w)); });
    // The default weapon is equipped from the start yet still locked, so it can be unlocked below.
    ASSERT_EQ(_weapons->EquippedWeapon(), WeaponTypeID::Ak47);
    _weapons->UnlockWeapon(WeaponTypeID::Ak47);
    _weapons->UnlockWeapon(WeaponTypeID::Rifle2);
    EXPECT_EQ(_weapons->NewWeapons(), (std::vector{WeaponTypeID::Rifle2}));
    // The equipped weapon skips the new list and raises one event. For Rifle2 the update of the
    // list is announced before the unlock.
    EXPECT_EQ(_events, (std::vector<std::string>{"unlocked Ak47", "new list", "unlocked Rifle2"}));
    EXPECT_EQ(_tracker.reports, (std::vector<std::string>{"unlock Ak47", "unlock Rifle2"}));
    EXPECT_EQ(_preferences.saves, 2);
    EXPECT_EQ(_saveLoad->Load()->WeaponsProgress.UnlockedWeapons.size(), 2u);
    try {
        _weapons->UnlockWeapon(WeaponTypeID::Ak47);
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "Ak47 already unlocked");
    }

    _events.clear();
    _weapons->EquippedChanged().Connect([this] { _events.push_back("equipped"); });
    int saves = _preferences.saves;
    _weapons->EquipWeapon(WeaponTypeID::Rifle2);
    // Equipping a new weapon takes it off the new list and tells of that first, and the two
    // changes share one save.
    EXPECT_EQ(_events, (std::vector<std::string>{"new list", "equipped"}));
    EXPECT_FALSE(_weapons->HasNewWeapons());
    EXPECT_EQ(_preferences.saves, saves + 1);
    EXPECT_EQ(_saveLoad->Load()->WeaponsProgress.EquippedWeapon, WeaponTypeID::Rifle2);
    _weapons->RemoveWeaponFromNewList(WeaponTypeID::Rifle2);  // not in the list: no event
    EXPECT_EQ(_events.size(), 2u);
}

TEST_F(LobbyServicesTest, BuyingAnUpgradePaysThenRaisesTheLevelAndSavesTwice) {
    Build();
    _weapons->UnlockWeapon(WeaponTypeID::Ak47);
    Price price = _weapons->GetCurrentUpgradePrice(WeaponTypeID::Ak47);
    // GetCurrency returns the wallet's own record. Setting exactly the price makes the purchase
    // end at 0, which also leaves nothing for a second upgrade, hence the false
    // CanUpgradeSomething at the end.
    Profile().PlayerWallet.GetCurrency(price.CurrencyTypeID).Amount = price.Amount;
    _wallet->WalletChanged().Connect([this] { _events.push_back("wallet"); });
    _weapons->WeaponUpgraded().Connect([this](WeaponTypeID) { _events.push_back("upgraded"); });
    int saves = _preferences.saves;
    EXPECT_TRUE(_weapons->CanUpgradeSomething());
    _weapons->BuyUpgrade(WeaponTypeID::Ak47);
    EXPECT_EQ(_wallet->GetPrice(price.CurrencyTypeID).Amount, 0);
    EXPECT_EQ(_weapons->GetCurrentLevel(WeaponTypeID::Ak47), 1);
    EXPECT_EQ(_events, (std::vector<std::string>{"wallet", "upgraded"}));
    EXPECT_EQ(_preferences.saves, saves + 2);
    EXPECT_EQ(_tracker.reports.back(),
              fmt::format("upgrade Ak47 1 {} {}", hf::EnumName(price.CurrencyTypeID), price.Amount));
    EXPECT_FALSE(_weapons->CanUpgradeSomething());
}

// --- skills ----------------------------------------------------------------------------------------------

/// The number of the i-th parameter after `Nothing`.
int ParameterNumber(int i) {
    return static_cast<int>(hf::EnumValues<PerkParameterTypeID>()[static_cast<size_t>(i + 1)]);
}

/// A balance with the given skill prices and rarity weights, and `counts` skills of each rarity.
void WriteSkills(const AssetCopy& copy, int start, int max, std::vector<int> counts,
                 std::vector<int> weights = {70, 20, 10, 30}) {
    // Both counts and weights are read by position as Common, Uncommon, Rare, Legendary and need
    // four entries.
    copy.Write("StaticData/Balance/Balance",
               fmt::format(R"({{"type": "BalanceStaticData", "GameDefaults": {{"DefaultWeapon": "Ak47"}},
        "DefaultParameters": {{"SkillsBalance": {{"StartGemsPrice": {}, "MaxGemsPrice": {}, "PriceGrowCurve": "Linear",
            "_rarePriorities": [{{"RareTypeID": "Common", "Priority": {}}}, {{"RareTypeID": "Uncommon", "Priority": {}}},
                                {{"RareTypeID": "Rare", "Priority": {}}}, {{"RareTypeID": "Legendary", "Priority": {}}}]}}}}}})",
                           start, max, weights[0], weights[1], weights[2], weights[3]));
    // Bonuses already in the copy would add to the skills asked for in counts, so they are cleared
    // first.
    std::filesystem::remove_all(copy.Root() / "StaticData/ParameterBonus");
    const char* rarities[] = {"Common", "Uncommon", "Rare", "Legendary"};
    // Numbering restarts for each rarity, so Common00 and Uncommon00 share a parameter and differ
    // by rarity alone.
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < counts[r]; ++i)
            copy.Write(fmt::format("StaticData/ParameterBonus/{}{:02}", rarities[r], i),
                       fmt::format(R"({{"type": "ParameterBonusStaticData", "RareTypeID": "{}",
                                      "ParameterBonusConfig": {{"ParameterTypeID": {}}}}})",
                                   rarities[r], ParameterNumber(i)));
}

std::vector<int> Ids(const SkillList& skills) {
    std::vector<int> ids;
    for (auto& s : skills) ids.push_back(s->TypeID());
    return ids;
}

// The raw price is start + (max - start) x collected / all, brought to a multiple of five with
// halves going to the even step. For 7 of 20 from 5 to 300 it is 108.25, or 21.65 steps, which
// rounds to 22 x 5 = 110.
TEST_F(LobbyServicesTest, SkillPricesRiseInStepsOfFive) {
    struct Case {
        int start, max, all, collected, price;
    } cases[] = {{5, 300, 20, 7, 110}, {5, 300, 8, 1, 40}, {5, 300, 8, 0, 5},
                 {5, 300, 8, 8, 300},  {60, 80, 8, 1, 60},  // 62.5 / 5 = 12.5 rounds to 12
                 {60, 80, 8, 3, 70}};                       // 67.5 / 5 = 13.5 rounds to 14
    for (auto& c : cases) {
        AssetCopy copy;
        // Skills of different parameters, so that every id is its own.
        copy.Write("StaticData/Balance/Balance",
                   fmt::format(R"({{"type": "BalanceStaticData", "GameDefaults": {{"DefaultWeapon": "Ak47"}},
            "DefaultParameters": {{"SkillsBalance": {{"StartGemsPrice": {}, "MaxGemsPrice": {}, "PriceGrowCurve": "Linear"}}}}}})",
                               c.start, c.max));
        std::filesystem::remove_all(copy.Root() / "StaticData/ParameterBonus");
        for (int i = 0; i < c.all; ++i)
            copy.Write(fmt::format("StaticData/ParameterBonus/S{:02}", i),
                       fmt::format(R"({{"type": "ParameterBonusStaticData",
                                      "ParameterBonusConfig": {{"ParameterTypeID": {}}}}})",
                                   ParameterNumber(i)));
        Build(copy.Root());
        ASSERT_EQ(static_cast<int>(_skills->AllSkills().Size()), c.all);
        int n = 0;
        // Which skills are marked does not matter, as the price depends on their number.
        for (auto& [id, skill] : _skills->AllSkills())
            if (n++ < c.collected) Profile().SkillsProgress.CollectedSkills.push_back(id);
        Price price = _skills->GetPriceForCollect();
        EXPECT_EQ(price.Amount, c.price) << c.all << " " << c.collected;
        EXPECT_EQ(price.CurrencyTypeID, CurrencyTypeID::Gem);
    }
}

TEST_F(LobbyServicesTest, ABuyPaysAndOffersUpToThreeUncollectedSkills) {
    AssetCopy copy;
    WriteSkills(copy, 5, 300, {2, 2, 2, 2});
    Build(copy.Root());
    auto& collected = Profile().SkillsProgress.CollectedSkills;
    SetGems(1000);

    auto offer = _skills->StartBuy();
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_EQ(_tracker.reports.back(), "roulette 5");
    EXPECT_EQ(Profile().PlayerWallet.Gems.Amount, 995);

    // Each re-roll leaves out what was offered.
    for (int i = 0; i < 20; ++i) {
        // The same first offer is passed each time, so five of the eight skills are open to every
        // draw, enough for three.
        auto again = _skills->Reroll(offer);
        for (int id : Ids(again))
            for (int old : Ids(offer)) EXPECT_NE(id, old);
        EXPECT_EQ(again.size(), 3u);
    }

    // A re-roll needs three skills beside the three on offer, so the limit lies at six uncollected
    // ones.
    EXPECT_TRUE(_skills->CanReroll());  // 8 left
    for (auto& [id, skill] : _skills->AllSkills())
        if (collected.size() < 2) collected.push_back(id);
    EXPECT_TRUE(_skills->CanReroll());  // 6 left
    collected.push_back(_skills->GetSortedByRare(ParameterBonusRareTypeID::Legendary)[0]->TypeID());
    EXPECT_FALSE(_skills->CanReroll());  // 5 left

    collected.clear();
    for (auto& [id, skill] : _skills->AllSkills()) collected.push_back(id);
    // Dropping positions 3 and 4 leaves six of eight collected, so the offer shrinks to the two
    // that remain.
    collected.erase(collected.begin() + 3, collected.begin() + 5);
    auto last = _skills->StartBuy();
    EXPECT_EQ(last.size(), 2u);
    for (int id : Ids(last)) EXPECT_FALSE(_skills->IsCollected(id));
    for (auto& [id, skill] : _skills->AllSkills())
        if (!_skills->IsCollected(id)) collected.push_back(id);
    int gems = Profile().PlayerWallet.Gems.Amount;
    // With everything collected the price is at its top, 300, and is still paid although the list
    // comes back empty.
    EXPECT_TRUE(_skills->StartBuy().empty());
    EXPECT_EQ(Profile().PlayerWallet.Gems.Amount, gems - 300);

    SetGems(0);
    try {
        _skills->StartBuy();
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "Cant buy: not enough gems");
    }
}

// Ten common skills face a single legendary one. Weighing rarities gives the legendary a 30 / (70
// + 30) = 30% chance of the first place; weighing skills would give 30 / (10 x 70 + 30), about 4%.
TEST_F(LobbyServicesTest, RarityWeightsApplyToRaritiesNotToSkills) {
    AssetCopy copy;
    WriteSkills(copy, 5, 300, {10, 0, 0, 1}, {70, 0, 0, 30});
    Build(copy.Root());
    hf::Random::Gameplay().Seed(11);
    int legendary = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // Nothing is left out, so every draw starts from the full set. Only the first place is
        // counted, because the later places are drawn from what remains.
        auto offer = _skills->Reroll({});
        ASSERT_EQ(offer.size(), 3u);
        if (offer[0]->RareTypeID == ParameterBonusRareTypeID::Legendary) ++legendary;
    }
    // The standard deviation of the share is sqrt(0.3 x 0.7 / 3000), about 0.008, so 0.03 leaves
    // room for more than three of them.
    EXPECT_NEAR(legendary / double(draws), 0.3, 0.03);
}

TEST_F(LobbyServicesTest, CollectingSavesBeforeItTellsAndOnlyOnce) {
    AssetCopy copy;
    WriteSkills(copy, 5, 300, {1, 1, 0, 0});
    Build(copy.Root());
    // The count is read when the signal fires, so the text shows whether the save came before it.
    _skills->Collected().Connect(
        [this] { _events.push_back(fmt::format("collected after {} saves", _preferences.saves)); });
    int id = _skills->GetSortedByRare(ParameterBonusRareTypeID::Uncommon)[0]->TypeID();
    _skills->Collect(id);
    EXPECT_EQ(_events, (std::vector<std::string>{"collected after 1 saves"}));
    EXPECT_EQ(_tracker.reports.back(), fmt::format("chosen {}", id));
    EXPECT_EQ(_saveLoad->Load()->SkillsProgress.CollectedSkills, (std::vector{id}));
    EXPECT_EQ(_skills->CollectedCount(), 1);
    EXPECT_THROW(_skills->Collect(id), hf::InvalidOperationError);
    // Asking for more than there are gives what there is, and the collected skill is among them.
    EXPECT_EQ(_skills->GerRandomSkills(5).size(), 2u);
    EXPECT_EQ(_skills->GetSortedByParameterType(PerkParameterTypeID::AddMaxHealth).size(), 2u);
    // The re-roll price has not risen here: with one of two skills collected the buying price
    // would be 152.5, or 30.5 steps, rounded to 150.
    EXPECT_EQ(_skills->GetPriceForReroll().Amount, 5);
}

// --- tutorials -------------------------------------------------------------------------------------------

TEST_F(LobbyServicesTest, ATutorialIsShownOnceForGood) {
    Build();
    for (auto t : hf::EnumValues<TutorialTypeID>()) EXPECT_TRUE(_tutorials->CanShow(t));
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::WeaponUpgrade);
    _tutorials->Complete(TutorialTypeID::WeaponUpgrade);
    // Completing it again changes nothing, so the save count stays at 1.
    _tutorials->Complete(TutorialTypeID::WeaponUpgrade);
    EXPECT_EQ(_preferences.saves, 1);
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::WeaponUpgrade));
    EXPECT_TRUE(_tutorials->CanShow(TutorialTypeID::StartGame));

    _progress.SetPlayerData(_saveLoad->Load());  // as after a restart
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::WeaponUpgrade));

    // An event without listeners is dropped and not kept for later ones, so the list below holds
    // just the second.
    _tutorials->TutorialEvent(TutorialsEventTypeID::SkillWindowClosed);  // nobody listens
    _tutorials->OnEvent().Connect([this](TutorialsEventTypeID e) { _events.push_back(hf::EnumName(e)); });
    _tutorials->TutorialEvent(TutorialsEventTypeID::SkillWindowClosed);
    EXPECT_EQ(_events, (std::vector<std::string>{"SkillWindowClosed"}));
    _tutorials->SetActiveTutorial(TutorialTypeID::StartGame);
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::StartGame);
}

}  // namespace
}  // namespace hive::test
