/*
 * Checks the layer's own life and bookkeeping: launch and game counts, saving, the single live
 * instance, level starts and finishes, stored values, and the attribution and social SDKs. Most
 * tests act through the running layer and then read the preference store or the current session.
 * The store keeps live and saved values apart, so what a relaunch sees depends on a save having
 * happened before.
 */
#include <gtest/gtest.h>

#include "KestrumFixture.h"
#include "engine/assets/Instantiate.h"
#include "kestrum/ADataManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/SocialSdkManager.h"

namespace kestrum::test {
namespace {

class OvCore : public KestrumTest {};

TEST_F(OvCore, LaunchesCountUpAndTheFirstLaunchKeepsItsTimestamp) {
    Launch();
    EXPECT_EQ(StoredInt("OV_PLAYER_LAUNCH_COUNT1"), 1);
    // The device's 1,700,000,000,000 ms is stored as whole seconds, which fits an `int`.
    EXPECT_EQ(StoredInt("TIMESTAMP1"), 1'700'000'000);
    EXPECT_TRUE(Ov().IsFirstTimeAppLaunched());
    for (int launch = 2; launch <= 3; ++launch) {
        // One day in milliseconds. After two relaunches the difference to the first launch is 2 *
        // 86,400 = 172,800 s.
        device.nowMs += 86'400'000;
        Relaunch();
        EXPECT_EQ(StoredInt("OV_PLAYER_LAUNCH_COUNT1"), launch);
    }
    EXPECT_EQ(StoredInt("TIMESTAMP1"), 1'700'000'000);
    EXPECT_EQ(Ov().dataManager->GetDiffTimestamp(), 2 * 86'400);
}

// The counters change in memory; a process killed in the background keeps only what a pause saved.
TEST_F(OvCore, TheStoreIsWrittenAtEveryPauseAndAtQuit) {
    Launch();
    Ov().OnGameStarted(1);
    EXPECT_EQ(store.saved.count("OV_PLAYER_GAME_COUNT1"), 0u);
    Rt().SetPaused(true);
    EXPECT_EQ(std::get<int>(store.saved.at("OV_PLAYER_GAME_COUNT1")), 1);
    Rt().SetPaused(false);
    Ov().OnGameFinished(true);
    Ov().OnGameStarted(2);
    // The pause has already saved, so the quit must raise this count rather than merely leave it
    // above zero.
    int before = store.saves;
    Rt().Quit();
    EXPECT_GT(store.saves, before);
    EXPECT_EQ(std::get<int>(store.saved.at("OV_PLAYER_GAME_COUNT1")), 2);
}

TEST_F(OvCore, OnlyOneLayerLives) {
    Launch();
    OvManager* first = &Ov();
    AdsManager* ads = first->adsManager;
    OvBootstrapper::ExecuteOvManager();
    EXPECT_EQ(OvManager::instance, first);
    // A copy made by other means destroys itself and leaves the live managers in place.
    hf::SceneObject& copy = hf::Instantiate(first->Object());
    // The copy is marked destroyed by the time `Instantiate` returns. The step below lets the
    // removal run its course, which must not clear `instance`.
    EXPECT_TRUE(copy.IsDestroyed());
    EXPECT_EQ(OvManager::instance, first);
    EXPECT_EQ(first->adsManager, ads);
    Step();
    EXPECT_EQ(OvManager::instance, first);
    // It survives scene loads.
    Rt().Scenes().LoadEmpty("Other");
    EXPECT_EQ(OvManager::instance, first);
}

TEST_F(OvCore, ASecondStartKeepsTheFirstLevelAndAFinishWithoutStartIsIgnored) {
    Configure(FullConfig());
    Launch();
    Settle();
    Ov().OnGameFinished(true);
    // -1 is the helper's answer for a missing key: the stray finish wrote nothing.
    EXPECT_EQ(StoredInt("OV_PLAYER_GAME_COUNT1"), -1);
    Ov().OnGameStarted(3);
    // Level 3 is still open, so this start changes neither the level nor the game count, and the
    // session keeps a single game.
    Ov().OnGameStarted(4);
    EXPECT_EQ(Ov().currentLevel(), 3);
    Ov().OnGameFinished(true);
    EXPECT_EQ(StoredInt("OV_PLAYER_GAME_COUNT1"), 1);
    EXPECT_EQ(Sdks().attribution.sentEvents, std::vector<std::string>{"3_level_reached"});
    const SessionData& session = Ov().analyticsManager->GetSession();
    ASSERT_EQ(session.games.size(), 1u);
    EXPECT_EQ(session.games[0].level, 3);
    EXPECT_EQ(session.games[0].status, "WIN");
}

struct Scored {
    std::string ToJson() const { return R"({"kills":12})"; }
};
struct Broken {
    // Throws while the data is being written, so the level's end must catch it, log the level and
    // still record the game.
    std::string ToJson() const { throw std::runtime_error("cannot write"); }
};

TEST_F(OvCore, DataAtTheEndOfALevelIsSentAsJsonOrAsAnEmptyObject) {
    Launch();
    // Each run starts and finishes level 5, because a start during an open level is ignored, and
    // returns the data of the game just added.
    auto finish = [&](auto&& end) {
        Ov().OnGameStarted(5);
        end();
        return Ov().analyticsManager->GetSession().games.back().data;
    };
    EXPECT_EQ(finish([&] { Ov().OnGameFinished(false); }), "{}");
    EXPECT_EQ(finish([&] { Ov().OnGameFinished(true, 1.5f); }), R"({"score":1.5})");
    EXPECT_EQ(finish([&] { Ov().OnGameFinished(true, Scored{}); }), R"({"kills":12})");
    ExpectError("Could not generate Json from the data given at the end of level 5");
    EXPECT_EQ(finish([&] { Ov().OnGameFinished(true, Broken{}); }), "{}");
}

TEST_F(OvCore, TheTwentiethLaunchSendsItsMilestoneOnceAttributionStarts) {
    Configure(FullConfig());
    // A launch adds 1 to the stored count, so these are launches 19, 20 and 21, and just the
    // middle one sends the milestone.
    for (int previous : {18, 19, 20}) {
        store.saved["OV_PLAYER_LAUNCH_COUNT1"] = previous;
        store.saved.erase("MMP_EVENT_20_game_launch1");
        Relaunch();
        Settle();
        bool sent =
            !Sdks().attribution.sentEvents.empty() && Sdks().attribution.sentEvents[0] == "20_game_launch";
        EXPECT_EQ(sent, previous == 19) << "launch " << previous + 1;
    }
}

TEST_F(OvCore, StoredValuesReadSafely) {
    Launch();
    // Keys are stored with a trailing 1, so `GetBool("FLAG")` reads `FLAG1`. The value 1 means
    // true, while 2 reads as false instead of counting as nonzero.
    store.SetInt("FLAG1", 2);
    EXPECT_FALSE(ADataManager::GetBool("FLAG"));
    store.SetInt("FLAG1", 1);
    EXPECT_TRUE(ADataManager::GetBool("FLAG"));
    EXPECT_FALSE(ADataManager::GetBool("MISSING"));
    EXPECT_TRUE(ADataManager::GetBool("MISSING", true));
    struct Case {
        std::string stored;
        std::map<std::string, double> read;
    } cases[] = {{R"({"net":0.25})", {{"net", 0.25}}},
                 {"{broken", {}},
                 {"[1, 2]", {}},
                 {R"({"net":"x"})", {}},
                 {"", {}}};
    // Cut-off text, an array in place of an object and a text in place of a number read as an
    // empty map, without an exception reaching the caller.
    for (auto& c : cases) {
        store.SetString("ASHFEN_REVENUE1", c.stored);
        EXPECT_EQ(Ov().dataManager->GetAshfenRevenue(), c.read) << c.stored;
    }
    // Arrays and objects go in as JSON text under the versioned key; a damaged text reads as the default.
    ADataManager::SetArray<int>("MILESTONES", {3, 5, 7});
    EXPECT_EQ(store.GetString("MILESTONES1", ""), "[3,5,7]");
    EXPECT_EQ(ADataManager::GetArray<int>("MILESTONES"), (std::vector<int>{3, 5, 7}));
    store.SetString("MILESTONES1", R"(["x"])");
    // The default is JSON text as well: the stored text is not a list of numbers, so `[1]` is
    // parsed and gives {1}.
    EXPECT_EQ(ADataManager::GetArray<int>("MILESTONES", "[1]"), std::vector<int>{1});
    EXPECT_TRUE(ADataManager::GetArray<int>("MISSING").empty());
    // With false the stored revenue survives; with true the live store ends up empty.
    ADataManager::DeleteAll(false);
    EXPECT_TRUE(store.HasKey("ASHFEN_REVENUE1"));
    ADataManager::DeleteAll(true);
    EXPECT_TRUE(store.live.empty());
}

TEST_F(OvCore, WithoutAnAppIdTheSocialSdkStaysOff) {
    Launch();
    Settle();
    // Checked after the settling frames, so a late start of the SDK would show too.
    EXPECT_FALSE(Ov().socialSdkManager->IsEnabled());
    EXPECT_FALSE(Sdks().social.IsInitialized());
}

TEST_F(OvCore, TheSocialSdkReportsTheActivationAndStopsTheClockWhileItHidesTheGame) {
    Configure(R"("SocialAppId": "social-1")");
    Launch();
    Settle();
    EXPECT_EQ(Sdks().social.activations, 1);
    // Hiding the game sets the time scale to 0, and showing it again brings back the 1 from
    // before.
    Sdks().social.ChangeVisibility(false);
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    Sdks().social.ChangeVisibility(true);
    EXPECT_EQ(Rt().TimeScale(), 1.f);
}

}  // namespace
}  // namespace kestrum::test
