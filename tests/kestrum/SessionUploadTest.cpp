/*
 * Checks the session document sent when the application pauses or quits. A fake poster records
 * each request, and the tests parse the recorded body and compare its fields with the frames and
 * levels they played. A pause closes the current session and sends it, and a resume opens a new
 * one with its own key, so the order of pause, resume and quit decides how many posts there are.
 * Time comes from the steps given to each frame and from the fake device clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "KestrumFixture.h"
#include "engine/core/Log.h"
#include "kestrum/AnalyticsManager.h"

namespace kestrum::test {
namespace {

using Json = nlohmann::ordered_json;

// Returns the names in document order. This works because the alias is the ordered variant of the
// JSON type; the default one would sort them.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// Compared as a whole list, so a field that is added, dropped or moved fails the test.
const std::vector<std::string> AppKeys{"device_key",
                                       "device_platform",
                                       "device_advertising_id",
                                       "device_model",
                                       "device_os_version",
                                       "device_memory_size",
                                       "device_processor_count",
                                       "device_processor_frequency",
                                       "device_processor_type",
                                       "game_key",
                                       "game_version",
                                       "game_ab_testing",
                                       "sdk_version",
                                       "session"};
const std::vector<std::string> SessionKeys{"key",
                                           "is_first",
                                           "is_consent_flow_shown",
                                           "consent_flow_status",
                                           "nb_start",
                                           "nb_win",
                                           "nb_lose",
                                           "playtime",
                                           "time_load",
                                           "time_no_ads",
                                           "time_ads",
                                           "fps",
                                           "fps_no_ads",
                                           "fps_ads",
                                           "app_tracking_status",
                                           "push_notif_status",
                                           "attribution",
                                           "bundleID",
                                           "mmp",
                                           "mediation",
                                           "installerName",
                                           "subplatform",
                                           "events",
                                           "games",
                                           "inApps",
                                           "ads_interstitial",
                                           "ads_rewarded",
                                           "ads_banner",
                                           "ads_inapp"};

class Upload : public KestrumTest {
protected:
    void SetUp() override {
        KestrumTest::SetUp();
        // A test that calls Configure again replaces this configuration before it launches.
        Configure(R"("URL_PROD": "http://127.0.0.1:1/v", "gameOvId": "game-key-42")");
    }
    // A missing post is reported as a failure and gives an empty document, so the index is not
    // used out of range.
    Json Posted(size_t index) {
        EXPECT_GT(poster.posts.size(), index);
        if (poster.posts.size() <= index) return {};
        return Json::parse(poster.posts[index].body);
    }
};

TEST_F(Upload, APauseSendsTheSessionAsItStands) {
    Launch();             // frame 1
    Step(9, 0.5);         // the load measure takes the first ten frames
    Step(120, 1.0 / 60);  // two seconds at 60 frames a second
    Rt().SetPaused(true);
    ASSERT_EQ(poster.posts.size(), 1u);
    EXPECT_EQ(poster.posts[0].url, "http://127.0.0.1:1/v6/analytics/session");
    EXPECT_EQ(poster.posts[0].headers, (HttpHeaders{{"Content-Type", "application/json"}}));
    Json doc = Posted(0);
    EXPECT_EQ(Keys(doc), AppKeys);
    // This also shows that each field is present, including those checked as null below, since
    // reading a missing name would give null as well.
    EXPECT_EQ(Keys(doc["session"]), SessionKeys);
    EXPECT_EQ(doc["device_key"], "device-1");
    EXPECT_EQ(doc["device_platform"], 2);
    EXPECT_EQ(doc["device_advertising_id"], "ad-id-1");
    EXPECT_EQ(doc["game_key"], "game-key-42");
    EXPECT_EQ(doc["game_version"], "1.4.0");
    EXPECT_EQ(doc["sdk_version"], "2.14.2");
    Json s = doc["session"];
    // The pattern is a random UUID of version 4: the third group starts with 4 and the fourth with
    // 8, 9, a or b.
    EXPECT_TRUE(
        std::regex_match(s["key"].get<std::string>(),
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(s["is_first"], true);
    EXPECT_EQ(s["nb_start"], 0);
    EXPECT_EQ(s["games"], Json::array());
    EXPECT_EQ(s["time_load"], 5);  // 1/60 + 9 x 0.5
    // Only the two seconds after the load measure count here; the 4.5 s of slow load frames are
    // left out.
    EXPECT_EQ(s["time_no_ads"], 2);
    EXPECT_EQ(s["fps"], 60);
    EXPECT_EQ(s["fps_no_ads"], 60);
    // No ad was shown, so there is no ad time to divide by and the rate must be plain 0.
    EXPECT_EQ(s["fps_ads"], 0);
    // Each of the nine half-second frames counts for a third of a second, which gives 3000 ms.
    // With the 2000 ms of normal play that makes about 5000, not 6500.
    EXPECT_NEAR(s["playtime"].get<int>(), 2000 + 9 * 1000 / 3, 5);  // game time: at most 1/3 s a frame
    EXPECT_EQ(s["push_notif_status"], nullptr);
    EXPECT_EQ(s["mmp"], "ATTRIBUTION");
    EXPECT_EQ(s["mediation"], "MEDIATION");
    EXPECT_EQ(s["subplatform"], "Google");
    EXPECT_EQ(s["bundleID"], "com.hive.fall");
    EXPECT_EQ(s["attribution"]["is_init"], false);
    // Nothing is posted twice: the quit after a pause finds no session.
    Rt().Quit();
    EXPECT_EQ(poster.posts.size(), 1u);
}

TEST_F(Upload, ALevelRunningAtAPauseIsSentAsStartedAndItsEndIsNotRecorded) {
    Launch();
    Ov().OnGameStarted(3);
    Step(60, 1.0 / 60);
    Rt().SetPaused(true);
    // The resume opens a second session, and the level started before the pause does not move into
    // it.
    Rt().SetPaused(false);
    Step(30, 1.0 / 60);
    Ov().OnGameFinished(true);
    Rt().Quit();
    // One post comes from the pause and one from the quit.
    ASSERT_EQ(poster.posts.size(), 2u);
    // The run holds a single flush, with a limit of 1.0, although two posts were made.
    EXPECT_EQ(poster.flushes, std::vector<double>{1.0});
    Json first = Posted(0)["session"], second = Posted(1)["session"];
    ASSERT_EQ(first["games"].size(), 1u);
    EXPECT_EQ(first["games"][0]["level"], 3);
    EXPECT_EQ(first["games"][0]["status"], "START");
    EXPECT_EQ(first["games"][0]["data"], "{}");
    // The level had run for sixty frames when the pause came, so about 1000 ms are reported
    // without an end.
    EXPECT_NEAR(first["games"][0]["playtime"].get<int>(), 1000, 20);
    EXPECT_EQ(first["nb_start"], 1);
    // The win after the resume belongs to a level the second session never saw start, so it adds
    // neither a game nor a win.
    EXPECT_EQ(second["games"], Json::array());
    EXPECT_EQ(second["nb_win"], 0);
    EXPECT_NE(first["key"], second["key"]);
}

TEST_F(Upload, AFinishedLevelKeepsItsOwnPlaytime) {
    Launch();
    Ov().OnGameStarted(1);
    Step(60, 1.0 / 60);
    Ov().OnGameFinished(true);
    Ov().OnGameStarted(2);
    Step(30, 1.0 / 60);
    Ov().OnGameFinished(false);
    // Two idle seconds after the second level must not be added to its 500 ms.
    Step(120, 1.0 / 60);
    Rt().SetPaused(true);
    Json s = Posted(0)["session"];
    // Started counts only levels still running when the session closes. Both levels have ended
    // here, so they appear as one win and one loss.
    EXPECT_EQ(s["nb_start"], 0);
    EXPECT_EQ(s["nb_win"], 1);
    EXPECT_EQ(s["nb_lose"], 1);
    ASSERT_EQ(s["games"].size(), 2u);
    EXPECT_EQ(s["games"][0]["status"], "WIN");
    EXPECT_EQ(s["games"][1]["status"], "LOSE");
    EXPECT_NEAR(s["games"][0]["playtime"].get<int>(), 1000, 20);
    EXPECT_NEAR(s["games"][1]["playtime"].get<int>(), 500, 20);
}

TEST_F(Upload, TheTimeInTheBackgroundIsNotCountedAsPlay) {
    Launch();
    // Ten frames for the load measure and sixty of normal play.
    Step(70, 1.0 / 60);
    Rt().SetPaused(true);
    // Moves the device clock 100 s ahead during the pause, to match the long frame after the
    // resume.
    device.nowMs += 100'000;
    Rt().SetPaused(false);
    Step(1, 100.0 + 1.0 / 60);  // the first frame after a resume carries the whole gap
    Step(59, 1.0 / 60);
    Rt().SetPaused(true);
    Json s = Posted(1)["session"];
    // Had the gap been counted, this would be 100 or more and the frame rate would fall to almost
    // nothing.
    EXPECT_EQ(s["time_no_ads"], 2);
    EXPECT_EQ(s["fps"], 60);
    // A session that closes before the first frame after its resume sends nothing negative.
    device.nowMs += 50'000;
    Rt().SetPaused(false);
    // No frame runs between this resume and pause, which is the shortest session possible.
    Rt().SetPaused(true);
    Json quick = Posted(2)["session"];
    EXPECT_GE(quick["time_no_ads"].get<int>(), 0);
    EXPECT_GE(quick["fps_no_ads"].get<int>(), 0);
    EXPECT_GE(quick["playtime"].get<int>(), 0);
}

TEST_F(Upload, CountersAndCustomEvents) {
    Launch();
    AnalyticsManager& a = *Ov().analyticsManager;
    // 63 is the highest valid identifier and 0 the lowest, so both ends of the range are used.
    a.AddCustomEvent(63, 2);
    a.AddCustomEvent(0, 1);
    // A repeated identifier adds to its count, so 1 + 1 gives the 2 expected below.
    a.AddCustomEvent(0, 1);
    // Announced before the call that causes it; the message is compared as written, double space
    // included.
    ExpectError(
        "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have it "
        "between 0 "
        "and 63 included");
    a.AddCustomEvent(64, 1);
    a.InterstitialShow();
    Rt().SetPaused(true);
    Json events = Posted(0)["session"]["events"];
    // The dump fixes the order too: names stand in the order of first use, so 63 comes before 0.
    // The refused 64 leaves no entry.
    EXPECT_EQ(events.dump(), R"({"custom_event_63":2,"custom_event_0":2,"interstitial_show":1})");
}

TEST_F(Upload, WithoutAttributionTheSessionSaysSo) {
    Configure(R"("URL_PROD": "http://127.0.0.1:1/v", "MmpAttribution": false)");
    Launch();
    Rt().SetPaused(true);
    Json s = Posted(0)["session"];
    EXPECT_EQ(s["mmp"], "");
    EXPECT_EQ(s["attribution"], nullptr);
}

// Goes through a pause, a resume and a quit, so both occasions for sending are covered.
TEST_F(Upload, WithoutAServerAddressNothingIsSent) {
    Configure("");
    Launch();
    Rt().SetPaused(true);
    Rt().SetPaused(false);
    Rt().Quit();
    EXPECT_TRUE(poster.posts.empty());
}

TEST_F(Upload, TheRequestLogNeverShowsTheGameKey) {
    // The request log is switched on by its entry in activeLogs, here in a test build.
    device.testBuild = true;
    Configure(R"("URL_PROD": "http://127.0.0.1:1/v", "gameOvId": "game-key-42", "activeLogs": ["Requests"])");
    std::vector<std::string> lines;
    // Registered before the launch, so lines written during start-up are checked as well. It
    // refers to a local list and is removed before that list goes away.
    int listener = hf::Log::AddListener([&](hf::LogLevel, std::string_view m) { lines.emplace_back(m); });
    Launch();
    Rt().SetPaused(true);
    hf::Log::RemoveListener(listener);
    bool logged = false;
    for (auto& line : lines) {
        EXPECT_EQ(line.find("game-key-42"), std::string::npos) << line;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.rfind("[Kestrum - Request][POST] http://127.0.0.1:1/v6/analytics/session = ", 0) == 0)
            logged = true;
    }
    EXPECT_TRUE(logged);
    // The key must still be in the body that is sent; only the logged text leaves it out.
    EXPECT_NE(poster.posts[0].body.find("game-key-42"), std::string::npos);
}

}  // namespace
}  // namespace kestrum::test
