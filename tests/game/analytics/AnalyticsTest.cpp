/*
 * Checks the path of an analytics report from the game down to the SDK journal. The tracker and
 * the event service are driven against a Recorder, which stands in for the sending service and
 * turns each call into one line of text, so a whole run can be compared as a list. The sanitising
 * rules are tested directly on the static functions of SdkAnalyticService. The bootstrap tests use
 * the real SDK wrapper and read back the journal file it writes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/analytics/EventAnalyticsService.h"
#include "game/analytics/KestrumAnalyticsService.h"
#include "game/analytics/SdkAnalyticService.h"
#include "sdk/Journal.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "support/RuntimeFixture.h"

namespace hive {
namespace {

/// Writes every call as the line a design id or progression would read.
struct Recorder : AnalyticService {
    std::vector<std::string> calls;
    void Send(const std::string& e) override { calls.push_back("send " + e); }
    void SendProgression(ProgressionStatus s, const std::string& a, const std::string& b) override {
        calls.push_back("progression " + hf::EnumName(s) + " " + a + "/" + b);
    }
    void SendProgression(ProgressionStatus s, const std::string& a) override {
        calls.push_back("progression " + hf::EnumName(s) + " " + a);
    }
    void SendDesignEvent(const std::string& a, const std::string& b) override {
        // Ids are built by the function the real service offers for it, so the recorded lines show
        // segments as they look after trimming, replacing and cutting.
        calls.push_back(SdkAnalyticService::BuildDesignEventId({a, b}));
    }
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) override {
        calls.push_back(SdkAnalyticService::BuildDesignEventId({a, b, c}));
    }
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override {
        calls.push_back(SdkAnalyticService::BuildDesignEventId({a, b, c, d}));
    }
    void SendDesignEvent(const std::string& id, float v) override {
        // Values are logged as whole numbers to keep the expected lines short; a fraction would be
        // dropped. The id is taken as it comes, without sanitising.
        calls.push_back(id + " = " + std::to_string(static_cast<int64_t>(v)));
    }
};

TEST(AnalyticsSanitising, SegmentsAndIds) {
    // A segment is one part of an id, so a colon inside it becomes an underscore; in a whole id
    // the colon separates parts. Parts are cut to 16 characters and ids to five parts. An empty
    // part becomes "na", but one of only spaces is trimmed to nothing and stays empty.
    struct Case {
        std::string in, segment, id;
    } cases[] = {
        {"", "na", "na"},
        {"   ", "", ""},
        {" level ", "level", "level"},
        {"a:b", "a_b", "a:b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"1:2:3:4:5:6:7", "1_2_3_4_5_6_7", "1:2:3:4:5"},
        {"x::y", "x__y", "x:na:y"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SdkAnalyticService::SanitizeDesignSegment(c.in), c.segment) << c.in;
        EXPECT_EQ(SdkAnalyticService::SanitizeDesignEventId(c.in), c.id) << c.in;
    }
    EXPECT_EQ(SdkAnalyticService::BuildDesignEventId({}), "na");
    // Six parts go in and the last is dropped. The colon in the first part must not create a part
    // of its own, or "e" would be pushed out as well.
    EXPECT_EQ(SdkAnalyticService::BuildDesignEventId({"a:b", "", "c", "d", "e", "f"}), "a_b:na:c:d:e");
}

TEST(AnalyticsTracker, EveryReportSendsItsEvents) {
    Recorder r;
    AnalyticsTracker t(r);
    t.TrackGameLoadStart();
    t.TrackGameLoadEnd();
    t.TrackSceneLoadStart("Lobby");
    // The scene name is cut after 16 characters, to "AVeryLongSceneNa", so the colon further on
    // never gets into the id.
    t.TrackSceneLoadEnd("AVeryLongSceneName:WithColon");
    t.TrackLobbyEnter();
    // Levels are passed as indexes from zero and reported from one: index 2 is sent as "l3".
    t.TrackLobbyLevelSelect(2);
    t.TrackLobbyPlay(2);
    t.TrackLevelStart(0);
    // A win without coins or gems sends no reward events. The next call, with 120 and 3, sends one
    // for each currency after the win itself.
    t.TrackLevelWin(0, 1.0f, 0, 0);
    t.TrackLevelWin(2, 0.5f, 120, 3);
    t.TrackLevelLose(1, 0.33f);
    t.TrackPerkWindowOpen();
    t.TrackPerkChosen("FireTempo", 2);
    t.TrackPerkChosen("", 1);
    t.TrackPerkCurrencyChosen("Gem");
    // An id has room for five parts, and currency and price share the fourth as "Coin_500".
    t.TrackWeaponUpgrade("ShotGun1", 3, "Coin", 500);
    t.TrackWeaponEquip("ShotGun1");
    t.TrackWeaponUnlock("MachineGun2");
    // Prices and skill ids of the roulette go out as the value of the event and not as a part of
    // its id.
    t.TrackSkillRouletteStart(50);
    t.TrackSkillChosen(203);
    t.TrackSkillReroll(10);
    t.TrackPauseOpen();
    t.TrackPauseContinue();
    t.TrackLevelContinue(3);
    t.TrackFlowRestart("lose");
    std::vector<std::string> expected = {"load:game:start",       "load:game:end",
                                         "load:Lobby:start",      "load:AVeryLongSceneNa:end",
                                         "lobby:enter",           "lobby:level:l3",
                                         "lobby:play:l3",         "progression Start level/l1",
                                         "level:start:l1",        "progression Complete l1/s100",
                                         "level:win:l1:s100",     "progression Complete l3/s50",
                                         "level:win:l3:s50",      "reward:coin:120",
                                         "reward:gem:3",          "progression Fail l2/s33",
                                         "level:lose:l2:s33",     "perk:window:open",
                                         "perk:pick:FireTempo:2", "perk:pick:na:1",
                                         "perk:currency:Gem",     "weapon:upgrade:ShotGun1:Coin_500",
                                         "weapon:equip:ShotGun1", "weapon:unlock:MachineGun2",
                                         "skill:buy = 50",        "skill:pick = 203",
                                         "skill:reroll = 10",     "pause:open",
                                         "pause:continue",        "level:continue:l4",
                                         "flow:restart:lose"};
    // The whole list is compared, so an extra, lost or reordered event fails the test as much as a
    // wrong id does.
    EXPECT_EQ(r.calls, expected);
}

TEST(AnalyticsTracker, ScoresRoundHalfToEven) {
    // These eighths are exact in binary, so the first four are true ties: 62.5 goes to 62 and 87.5
    // to 88. The last two show that shares outside 0 to 1 are clamped first.
    struct Case {
        float share;
        const char* score;
    } cases[] = {{0.625f, "s62"}, {0.875f, "s88"}, {0.125f, "s12"},
                 {0.375f, "s38"}, {1.7f, "s100"},  {-0.2f, "s0"}};
    for (auto& c : cases) EXPECT_EQ(AnalyticsTracker::Score(c.share), c.score) << c.share;
    EXPECT_EQ(AnalyticsTracker::L(0), "l1");
}

TEST(EventAnalytics, MappingRules) {
    Recorder r;
    EventAnalyticsService events(r);
    // Only the first number is reported, as the session; the 77 does not appear in the expected
    // calls, nor does the 1000 of the first-open event below.
    StartSession session(3, 77);
    FirstOpen first(1000);
    AppUpdate update("1.4.0");
    AppUpdate emptyUpdate("");
    // Each entry becomes a part made of key and value, with booleans written as True and False. An
    // event without entries is sent under its plain name, where the colon stays.
    CustomEvent flag("custom", {{"flag", true}});
    CustomEvent two("pair", {{"a", std::string("x")}, {"b", false}});
    CustomEvent bare("bare:name", {});
    EnrichedEvent enriched(emptyUpdate);
    enriched.AddData("session_id", int64_t{42});
    // A key can be added once. The second value is refused and 42 remains, which is the value sent
    // below.
    EXPECT_THROW(enriched.AddData("session_id", int64_t{1}), hf::ArgumentError);
    // Eight entries go in and seven calls come out, because a null event is skipped. The enriched
    // update has an empty version and is sent as a value event with its session id, not as a
    // progression.
    for (const IAnalyticEvent* e : std::vector<const IAnalyticEvent*>{&session, &first, &update, &enriched,
                                                                      &flag, &two, &bare, nullptr})
        events.Send(e);
    EXPECT_EQ(r.calls,
              (std::vector<std::string>{"progression Start session/3", "progression Start first_open",
                                        "progression Complete app_update/1.4.0", "app_update = 42",
                                        "custom:flag_True", "pair:a_x:b_False", "send bare:name"}));
}

class AnalyticsBootstrapTest : public hf::test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The started flag is static and outlives a single test, so it is cleared before each one.
        // The journal is shared in the same way and is opened and closed around each test.
        AnalyticsBootstrap::Reset();
        sdk::Journal::Shared().Open(DataFolder() / "analytics.jsonl");
    }
    void TearDown() override {
        sdk::Journal::Shared().Close();
        RuntimeTest::TearDown();
    }
    // The file is read while the journal still has it open, so these checks depend on a line
    // reaching the file as soon as its call is made.
    std::vector<std::string> JournalLines() {
        std::ifstream in(DataFolder() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsBootstrapTest, StartsTheSdkOnceAndTheRuntimeEndResetsIt) {
    // The second call must find the SDK started. One root object and one "initialize" line in the
    // journal prove that nothing was created twice.
    AnalyticsBootstrap::AutoInitialize(Rt());
    AnalyticsBootstrap::EnsureInitialized();
    auto& roots = Rt().Scenes().Persistent().Roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), sdk::AnalyticsSdkObjectName);
    SdkAnalyticService service;
    service.SendDesignEvent("level", "win", "l1", "s100");
    service.SendProgression(ProgressionStatus::Fail, "l2", "s33");
    // The ad events sanitise the network and the placement like design segments.
    service.SendAdEvent(sdk::AnalyticsAdAction::Show, sdk::AnalyticsAdType::Interstitial, "ad:net",
                        " level end ");
    service.SendAdEvent(sdk::AnalyticsAdAction::FailedShow, sdk::AnalyticsAdType::RewardedVideo, "", "x",
                        sdk::AnalyticsAdError::NoFill);
    // An empty network becomes "na", and the placement loses its outer spaces but keeps the inner
    // one. The error field is written only for the call that passed an error.
    EXPECT_EQ(
        JournalLines(),
        (std::vector<std::string>{
            R"({"sdk":"analytics","call":"initialize"})",
            R"({"sdk":"analytics","call":"design","id":"level:win:l1:s100"})",
            R"({"sdk":"analytics","call":"progression","status":"Fail","progression01":"l2","progression02":"s33"})",
            R"({"sdk":"analytics","call":"ad","action":2,"adType":4,"sdkName":"ad_net","placement":"level end"})",
            R"({"sdk":"analytics","call":"ad","action":3,"adType":2,"sdkName":"na","placement":"x","error":3})"}));
    // Ending the runtime must clear both flags by itself, as Reset is not called here. Otherwise
    // the next start would skip creating the SDK object.
    Restart();
    EXPECT_FALSE(AnalyticsBootstrap::IsInitialized());
    EXPECT_FALSE(sdk::AnalyticsSdk::Instance().IsInitialized());
}

}  // namespace
}  // namespace hive
