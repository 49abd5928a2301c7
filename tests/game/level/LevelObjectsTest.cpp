/*
 * Tests the small bookkeeping objects of a level one at a time: wallet, experience, kill count,
 * notice text and the list of highlighted targets. Several tests connect lambdas to the signals of
 * the object, let them append text to a vector and compare the whole vector, so a missing, extra
 * or misplaced event fails the test. The experience tests first rewrite part of the balance file
 * in a copy of the assets, so that the controller reads known thresholds. The other tests build
 * their object directly and need no data files.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "game/GameTestSupport.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/loop/TargetPointsController.h"

namespace hive::test {
namespace {

// --- wallet ----------------------------------------------------------------------------------------------

TEST(LevelWallet, AddsAndRemovesWithItsEventsInOrder) {
    LevelWallet wallet;
    std::vector<std::string> events;
    wallet.CurrencyChanged.Connect([&](CurrencyTypeID c) { events.push_back("changed " + hf::EnumName(c)); });
    wallet.CurrencyAdded.Connect([&](CurrencyTypeID c) { events.push_back("added " + hf::EnumName(c)); });
    wallet.CurrencyRemoved.Connect([&](CurrencyTypeID c) { events.push_back("removed " + hf::EnumName(c)); });
    // The handler reads both amounts while the event runs, so the text also proves that the
    // balance is already updated when WalletChanged is raised.
    wallet.WalletChanged.Connect(
        [&] { events.push_back(fmt::format("wallet {} {}", wallet.Coins.Amount, wallet.Gems.Amount)); });

    // Gems are added through a Price and coins through a type and an amount; both forms must raise
    // the same three events.
    wallet.Add(Price(CurrencyTypeID::Gem, 3));
    wallet.Add(CurrencyTypeID::Coin, 7);
    wallet.Remove(CurrencyTypeID::Coin, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"changed Gem", "added Gem", "wallet 0 3", "changed Coin",
                                                "added Coin", "wallet 7 3", "changed Coin", "removed Coin",
                                                "wallet 5 3"}));

    events.clear();
    // Removing 4 of 3 gems must fail as a whole. The events were cleared just before, so an empty
    // list afterwards shows that no signal went out ahead of the throw.
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { wallet.Remove(CurrencyTypeID::Gem, 4); }),
              "Cant remove. Reason: 4 is more than Gem in wallet (3)");
    EXPECT_EQ(wallet.Gems.Amount, 3);
    EXPECT_TRUE(events.empty());
    // A value cast from outside the known currencies must throw instead of landing in one of the
    // two balances.
    EXPECT_THROW(wallet.Add(static_cast<CurrencyTypeID>(5), 1), hf::ArgumentOutOfRangeError);
}

TEST(LevelWallet, SharesRoundHalfToEven) {
    // The odd coin counts at 0.5 end on exact halves and tell the rounding modes apart: 5 gives
    // 2.5 and goes down to 2, 7 gives 3.5 and goes up to 4, 9 gives 4.5 and goes down to 4.
    // Rounding halves up would give 3 for the first, and cutting off the fraction would give 3 for
    // the second.
    struct Case {
        int coins;
        float percent;
        int expected;
    } cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {9, 0.5f, 4}, {3, 1, 3}, {11, 0.5f, 6}, {0, 0.5f, 0}};
    for (auto& c : cases) {
        // A new wallet for each case, because the coins of earlier cases would otherwise add up.
        LevelWallet wallet;
        wallet.Add(CurrencyTypeID::Coin, c.coins);
        EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyTypeID::Coin, c.percent), c.expected) << c.coins;
    }
}

TEST(LevelWallet, AmountsStopAtTheLimitsOfAnInt) {
    LevelWallet wallet;
    wallet.Add(CurrencyTypeID::Coin, std::numeric_limits<int>::max());
    // A plain int sum would overflow here, which is undefined behaviour in C++; the wallet is
    // expected to stay at the maximum.
    wallet.Add(CurrencyTypeID::Coin, 5);
    EXPECT_EQ(wallet.Coins.Amount, std::numeric_limits<int>::max());
    wallet.Add(CurrencyTypeID::Gem, -5);  // no check of the sign
    EXPECT_EQ(wallet.Gems.Amount, -5);
}

// --- experience ------------------------------------------------------------------------------------------

/// The balance with the targets 5, 8, 12 and the items 1 (small), 4 (medium) and 10 (big).
class LevelExperienceTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        std::ifstream in(_copy.Root() / "StaticData/Balance/Balance.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string balance = text.str();
        // The text from the first key up to, but not including, the second is swapped out. This
        // relies on the first key standing before the second in the file, and on the trailing
        // comma of the new text to keep the JSON valid.
        auto begin = balance.find("\"ExperienceDefaults\"");
        auto end = balance.find("\"PickableDefault\"");
        ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
        balance.replace(begin, end - begin, R"("ExperienceDefaults": {"ExperienceToUnlock": [5, 8, 12],
            "_pickables": [{"TypeID": "ExpSmall", "Value": 1}, {"TypeID": "ExpMedium", "Value": 4},
                           {"TypeID": "ExpBig", "Value": 10}]},
        )");
        _copy.Write("StaticData/Balance/Balance", balance);
        // The edited balance has to be on disk before the assets are pointed at the copy, and both
        // must precede the controller, which is built from the static data.
        Assets(_copy.Root());
        _experience = std::make_unique<LevelExperienceController>(StaticData());
        // Level, amount and target are read inside the handler, so the text shows the state that a
        // listener finds at the moment of the level-up.
        _experience->LevelUp.Connect([this] {
            _events.push_back(fmt::format("level up {} {} {}", _experience->CurrentExperienceLevel(),
                                          _experience->CurrentExperienceAmount(),
                                          _experience->CurrentLevelTarget()));
        });
        _experience->ExperienceChanged.Connect(
            [this](float v) { _events.push_back(fmt::format("changed {}", v)); });
    }
    void Gain(PickableItemTypeID type, int times = 1) {
        for (int i = 0; i < times; ++i) _experience->GetExpForPickable(type);
    }

    AssetCopy _copy;
    std::unique_ptr<LevelExperienceController> _experience;
    std::vector<std::string> _events;
};

TEST_F(LevelExperienceTest, TheLastTargetRepeatsForEveryLaterLevel) {
    std::map<int, int> targets{{0, _experience->CurrentLevelTarget()}};
    // Each gain is worth 10 and raises the level by one at most, so no level is skipped and each
    // gets its entry. Some levels take two gains, which merely writes the same entry again.
    while (_experience->CurrentExperienceLevel() < 10) {
        Gain(PickableItemTypeID::ExpBig);
        targets[_experience->CurrentExperienceLevel()] = _experience->CurrentLevelTarget();
    }
    // Levels 0 to 2 use the three listed targets; levels 3 and 10 lie past the end of the list and
    // keep its last value, 12.
    for (auto [level, target] : std::map<int, int>{{0, 5}, {1, 8}, {2, 12}, {3, 12}, {10, 12}})
        EXPECT_EQ(targets[level], target) << level;
}

TEST_F(LevelExperienceTest, OneGainLevelsUpOnceAndTheSurplusWaits) {
    Gain(PickableItemTypeID::ExpSmall, 4);
    EXPECT_FLOAT_EQ(_experience->Percent(), 0.8f);
    _events.clear();
    Gain(PickableItemTypeID::ExpBig);
    EXPECT_EQ(_events, (std::vector<std::string>{"level up 1 9 8", "changed 2.8"}));
    _events.clear();
    Gain(PickableItemTypeID::ExpSmall);
    EXPECT_EQ(_events, (std::vector<std::string>{"level up 2 2 12", "changed 1.25"}));
    _events.clear();
    Gain(PickableItemTypeID::ExpMedium);
    EXPECT_EQ(_events, (std::vector<std::string>{"changed 0.5"}));
}

TEST_F(LevelExperienceTest, AnItemWithoutExperienceChangesNothing) {
    Gain(PickableItemTypeID::ExpMedium);
    _events.clear();
    // Coin has no entry among the pickables written in SetUp. The lookup must throw before the
    // amount or a listener is touched.
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { Gain(PickableItemTypeID::Coin); }), "no data for Coin");
    EXPECT_EQ(_experience->CurrentExperienceAmount(), 4);
    EXPECT_TRUE(_events.empty());
}

// --- statistics, notices, target points ------------------------------------------------------------------

TEST(LevelStatsController, CountsKillsUntilItIsReplaced) {
    hf::Signal<int> enemyKilled;
    auto stats = std::make_unique<LevelStatsController>(enemyKilled);
    enemyKilled.Raise(1);
    enemyKilled.Raise(2);
    EXPECT_EQ(stats->TotalEnemyKilled(), 2);
    // The new counter is built, and connected, before the assignment destroys the old one. The
    // count of 1 shows that it starts from zero, and the single handler shows that the old one
    // disconnected itself.
    stats = std::make_unique<LevelStatsController>(enemyKilled);
    enemyKilled.Raise(3);
    EXPECT_EQ(stats->TotalEnemyKilled(), 1);
    EXPECT_EQ(enemyKilled.HandlerCount(), 1u);
}

TEST(LevelTextNotificationService, NoticesReadAsTextAndShowTime) {
    LevelTextNotificationService::NotificationData data{"Hold the zone", 2.5f};
    EXPECT_EQ(data.ToString(), "Hold the zone; ShowTime: 2.5");
}

/// A target that only reports its deactivation.
struct PlainTarget : IAimTarget, hf::Tracked {
    // Public, so that a test can raise it and play the part of a target that goes away.
    hf::Signal<IAimTarget&> deactivated;
    hf::SceneObject* Transform() const override { return nullptr; }
    std::string ICO() const override { return ""; }
    bool IsAlive() const override { return true; }
    bool VisibleOnScree() const override { return false; }
    hf::Signal<IAimTarget&>& Deactivated() override { return deactivated; }
};

// A() and B() hand the targets out as IAimTarget, the type whose addresses the controller lists
// and the handlers compare.
struct TargetStandIns {
    PlainTarget a, b;
    IAimTarget& A() { return a; }
    IAimTarget& B() { return b; }
};

TEST(TargetPointsController, KeepsEachTargetOnceInOrderOfHighlighting) {
    TargetStandIns targets;
    TargetPointsController controller;
    std::vector<std::string> events;
    controller.StartHighlightTargetEvent.Connect(
        [&](IAimTarget& t) { events.push_back(&t == &targets.A() ? "start A" : "start B"); });
    controller.StopHighlightTargetEvent.Connect(
        [&](IAimTarget& t) { events.push_back(&t == &targets.A() ? "stop A" : "stop B"); });

    controller.StartHighlightTarget(targets.A());
    controller.StartHighlightTarget(targets.B());
    // A second start for a listed target throws and must leave neither a second entry nor a second
    // event.
    EXPECT_THROW(controller.StartHighlightTarget(targets.A()), hf::Error);
    EXPECT_EQ(controller.ActiveTargets(), (std::vector<IAimTarget*>{&targets.A(), &targets.B()}));

    controller.StopHighlightTarget(targets.A());
    // Stopping is lenient where starting is strict: a target no longer listed is ignored, so only
    // one "stop A" is recorded.
    controller.StopHighlightTarget(targets.A());
    EXPECT_EQ(controller.ActiveTargets(), std::vector<IAimTarget*>{&targets.B()});
    EXPECT_EQ(events, (std::vector<std::string>{"start A", "start B", "stop A"}));

    // A target that deactivates leaves the list by itself, once.
    targets.b.deactivated(targets.b);
    targets.b.deactivated(targets.b);
    EXPECT_TRUE(controller.ActiveTargets().empty());
    EXPECT_EQ(events.back(), "stop B");
    // The four are start A, start B, stop A and one stop B; the repeated deactivation added
    // nothing.
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
}  // namespace hive::test
