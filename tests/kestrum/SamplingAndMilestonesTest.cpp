/*
 * Checks how a player is put into a test sample, and how ad counts and won levels turn into
 * attribution events. The sampling tests replace the random draw and inspect the stored key across
 * launches. The milestone tests play levels or raise counters, then read the events recorded by a
 * fake attribution SDK and the markers left in the store. Timing matters for these: Launch alone
 * leaves the ad SDK unanswered, and attribution starts once Settle has let it answer.
 */
#include <gtest/gtest.h>

#include "KestrumFixture.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/AttributionManager.h"
#include "kestrum/MmpManager.h"
#include "kestrum/OvDataManager.h"

namespace kestrum::test {
namespace {

class Sampling : public KestrumTest {};

TEST_F(Sampling, EachSampleTakesAnEqualShareOfTheDraw) {
    // The spaces around b must be trimmed, and the control group comes first without being
    // configured.
    Configure(R"("ABSamples": ["a", " b "])");
    Launch();
    ABTestingManager& ab = *Ov().abTestingManager;
    EXPECT_EQ(ab.GetABSamples(), (std::vector<std::string>{"1-control", "1-a", "1-b"}));
    // Three samples give shares of one third, with borders near 0.333 and 0.667. The draws sit
    // just on either side of them, so 0.33 is still control and 0.34 is already a. A draw of
    // exactly 1 must land in the last sample and not run past the list.
    struct Case {
        float draw;
        const char* sample;
    } cases[] = {{0.f, "1-control"}, {0.33f, "1-control"}, {0.34f, "1-a"},
                 {0.66f, "1-a"},     {0.67f, "1-b"},       {1.f, "1-b"}};
    for (auto& c : cases) {
        // Without this the sample stored by the previous case would be kept and the new draw
        // ignored.
        store.DeleteKey("OV_PLAYER_SAMPLE1");
        ab.randomDraw = [&] { return c.draw; };
        ab.GenerateSample();
        EXPECT_EQ(ab.GetSample(), c.sample) << c.draw;
    }
    // A stored sample stays, whatever the next draw.
    ab.randomDraw = [] { return 0.f; };
    // A draw of 0 would select control, so keeping 1-b shows that the stored value wins.
    ab.GenerateSample();
    EXPECT_EQ(ab.GetSample(), "1-b");
    // The next launch reads the stored sample.
    Relaunch();
    ABTestingManager& next = *Ov().abTestingManager;
    EXPECT_EQ(next.GetPlayerSample(), "1-b");
    // The name is given as configured, without the 1- prefix that the stored value carries.
    EXPECT_TRUE(next.IsPlayerSample("b"));
    EXPECT_FALSE(next.IsPlayerSample("a"));
    EXPECT_TRUE(next.IsPlayerSampleContains("b"));
    EXPECT_FALSE(next.IsPlayerSampleContains("a"));
}

TEST_F(Sampling, WithoutSamplesThePlayerHasTheEmptySample) {
    Launch();
    EXPECT_EQ(Ov().abTestingManager->GetPlayerSample(), "");
    EXPECT_EQ(StoredString("OV_PLAYER_SAMPLE1"), "");
    Rt().SetPaused(true);
    ASSERT_EQ(poster.posts.size(), 0u);  // no server address: nothing leaves
    EXPECT_EQ(*Ov().analyticsManager->Data().game_ab_testing, "");
}

TEST_F(Sampling, AForcedSampleAppliesInTestBuildsAndInMemoryOnly) {
    for (bool testBuild : {false, true}) {
        // Rebuilds the fixture on each pass, so the second build type does not inherit the state
        // of the first. The framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        device.testBuild = testBuild;
        Configure(R"("ABSamples": ["a", "b"], "ABForcedSample": "b")");
        // Written straight into the saved values, as an earlier run would have left them. The
        // store is then relaunched to take them up.
        store.saved["OV_PLAYER_SAMPLE1"] = std::string("1-a");
        store.Relaunch();
        Launch();
        EXPECT_EQ(Ov().abTestingManager->GetPlayerSample(), testBuild ? "1-b" : "1-a");
        // The forced sample wins in a test build but must not overwrite the stored one, so 1-a
        // remains in both passes.
        EXPECT_EQ(StoredString("OV_PLAYER_SAMPLE1"), "1-a");
    }
}

class Milestones : public KestrumTest {
protected:
    void LaunchWithAds() {
        Configure(FullConfig(R"("InterstitialInterval": 0)"));
        Launch();
        Settle();
    }
    // Returns the fake SDK's own list by reference, so clearing it starts a new count.
    std::vector<std::string>& Sent() { return Sdks().attribution.sentEvents; }
};

TEST_F(Milestones, AdCountsAndWonLevelsReachTheirMilestonesOnce) {
    LaunchWithAds();
    OvDataManager& data = *Ov().dataManager;
    // Eleven increments go one past the milestone at ten, which must still send a single event.
    for (int i = 0; i < 11; ++i) data.IncrementInterstitialsNb();
    EXPECT_EQ(Sent(), std::vector<std::string>{"10_interstitials_watched"});
    for (int i = 0; i < 2; ++i) data.IncrementRewardedsNb();
    EXPECT_EQ(Sent().back(), "2_rewardeds_watched");
    Sent().clear();
    Ov().OnGameStarted(3);
    // A lost level reaches no milestone, even though it is the same level that counts when won.
    Ov().OnGameFinished(false);
    EXPECT_TRUE(Sent().empty());
    // Level 3 is won twice, and the marker checked at the end keeps the second win from sending
    // again.
    for (int i = 0; i < 2; ++i) {
        Ov().OnGameStarted(3);
        Ov().OnGameFinished(true);
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{"3_level_reached"});
    EXPECT_TRUE(store.GetInt("MMP_EVENT_3_level_reached1", 0) == 1);
}

TEST_F(Milestones, AMilestoneReachedBeforeAttributionStartsIsSentOnceItHas) {
    Configure(FullConfig());
    Launch();
    // The ad-mediation SDK has not answered yet: no adapter runs.
    Ov().OnGameStarted(3);
    Ov().OnGameFinished(true);
    // An event that could not be sent must not be marked, or the marker would block it once
    // attribution runs.
    EXPECT_FALSE(store.HasKey("MMP_EVENT_3_level_reached1"));
    Settle();
    ASSERT_TRUE(Ov().mmpManager->IsInit());
    Ov().OnGameStarted(3);
    Ov().OnGameFinished(true);
    EXPECT_EQ(Sent(), std::vector<std::string>{"3_level_reached"});
    EXPECT_TRUE(store.HasKey("MMP_EVENT_3_level_reached1"));
}

TEST_F(Milestones, AttributionStartsAfterTheAdSdkAndAgainAtEveryResume) {
    LaunchWithAds();
    EXPECT_EQ(Sdks().attribution.connects, 1);
    for (int i = 0; i < 2; ++i) {
        Rt().SetPaused(true);
        Rt().SetPaused(false);
    }
    // One connection from the launch and one from each of the two resumes.
    EXPECT_EQ(Sdks().attribution.connects, 3);
    // Impressions reach the attribution SDK once each, however often it restarted.
    int before = Sdks().attribution.adRevenueLogs;
    // Two calls are made, but the ninety frames that follow must bring just one more revenue log,
    // even after three connections.
    Ov().adsManager->ShowInterstitial(nullptr, 0, false);
    Ov().adsManager->ShowInterstitial(nullptr, 0, true);
    Step(90, 1.0 / 60.0);
    EXPECT_EQ(Sdks().attribution.adRevenueLogs, before + 1);
}

TEST_F(Milestones, WithoutAKeyTheAttributionSdkStaysOffAndMarksNothing) {
    Configure(R"("AndroidRewarded": "reward-1")");
    Launch();
    Settle();
    // The manager counts as initialised although no SDK client exists, so IsInit alone does not
    // tell whether events can leave.
    EXPECT_TRUE(Ov().mmpManager->IsInit());
    EXPECT_FALSE(Sdks().attribution.HasClient());
    Ov().OnGameStarted(3);
    Ov().OnGameFinished(true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(store.HasKey("MMP_EVENT_3_level_reached1"));
}

TEST_F(Milestones, TheDeferredDeepLinkFillsTheSessionAttribution) {
    Configure(FullConfig());
    Launch();
    // Set between Launch and Settle, so the data is in place before attribution starts and
    // delivers it.
    Sdks().attribution.deeplinkData = {{"campaign_name", "spring"},
                                       {"ad_network", "net"},
                                       {"clicked_attribution_link", "TRUE"},
                                       {"is_first_session", "yes"}};
    Settle(5);
    const SessionData& session = Ov().analyticsManager->GetSession();
    ASSERT_TRUE(session.attribution.has_value());
    EXPECT_TRUE(session.attribution->is_init);
    EXPECT_EQ(session.attribution->campaign_name, "spring");
    EXPECT_EQ(session.attribution->ad_network, "net");
    EXPECT_FALSE(session.attribution->site_id.has_value());
    // The texts become flags by their content: TRUE in capitals counts as true, while yes counts
    // as false. The absent site_id stays an empty optional.
    EXPECT_TRUE(session.attribution->clicked_attribution_link);
    EXPECT_FALSE(session.attribution->is_first_session);
    EXPECT_EQ(session.mmp, "ATTRIBUTION");
}

// Both counters are sorted into eight buckets with different borders. Interstitials give 0 to 7
// and rewards give multiples of 8 up to 56, so the two can be added without overlap, at most 7 +
// 56 = 63. A count of 10 gives 3 and 40; from 20 on the reward value stays at 56 while the other
// still climbs.
TEST_F(Milestones, AdCounterBuckets) {
    Launch();
    AttributionManager& adapter = *Ov().mmpManager->attributionManager;
    struct Case {
        int shown, inters, rewards;
    } cases[] = {{0, 0, 0},  {1, 1, 8},   {2, 1, 16},  {3, 1, 24},  {4, 1, 24},  {5, 2, 32},
                 {9, 2, 32}, {10, 3, 40}, {15, 4, 48}, {20, 5, 56}, {25, 6, 56}, {50, 7, 56}};
    for (auto& c : cases) {
        // The counters are written directly to the store, so the adapter has to read them afresh
        // on each call.
        store.SetInt("INTERSTITIALS_NB1", c.shown);
        store.SetInt("REWARDEDS_NB1", c.shown);
        EXPECT_EQ(adapter.GetInters(), c.inters) << c.shown;
        EXPECT_EQ(adapter.GetRewards(), c.rewards) << c.shown;
    }
}

}  // namespace
}  // namespace kestrum::test
