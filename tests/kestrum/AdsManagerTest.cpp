#include <gtest/gtest.h>

#include "KestrumFixture.h"
#include "kestrum/AdsManager.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/OvPlaceholderImage.h"

namespace kestrum::test {
namespace {

class Ads : public KestrumTest {
protected:
    // `extra` replaces the default instead of adding to it, so a test that passes its own members
    // runs without `InterstitialInterval` 0 unless it repeats it. The configuration comes first
    // because the launch writes it into the assets.
    AdsManager& Launched(const std::string& extra = R"("InterstitialInterval": 0)") {
        Configure(FullConfig(extra));
        Launch();
        Settle();
        return *Ov().adsManager;
    }
    /// Frames of real time, enough for the stand-in's ad to close.
    void WatchAd() { Step(90, 1.0 / 60.0); }
    int Event(const std::string& name) {
        // A name missing from the session reads as 0, so a count of 1 proves that the event was
        // recorded, and once.
        for (auto& [key, count] : Ov().analyticsManager->GetSession().events)
            if (key == name) return count;
        return 0;
    }
    bool CoverShown() { return Ov().adsManager->iInterstitial->Visible(); }
};

TEST_F(Ads, AnInterstitialStopsTheClockWhileItShowsAndIsCountedAndReported) {
    AdsManager& ads = Launched();
    ASSERT_TRUE(ads.IsInterstitialAdReady(false));
    int ends = 0;
    // The first request after start only arms the later ones, even with an ad ready.
    EXPECT_FALSE(ads.ShowInterstitial([&] { ++ends; }, 0, false));
    // A refused request still runs its callback, so a caller that waits for the end can go on.
    EXPECT_EQ(ends, 1);
    // Half speed rather than 1, so that restoring the earlier scale can be told from resetting it
    // to 1.
    Rt().SetTimeScale(0.5f);
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++ends; }, 0, false));
    EXPECT_TRUE(CoverShown());
    Step();
    EXPECT_TRUE(ads.IsInterstitialOrRewardedVisible());
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    WatchAd();
    EXPECT_FALSE(ads.IsInterstitialOrRewardedVisible());
    EXPECT_EQ(Rt().TimeScale(), 0.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(CoverShown());
    // Two requests were made and one was displayed: the refused one is not in the count.
    EXPECT_EQ(StoredInt("INTERSTITIALS_NB1"), 1);
    EXPECT_EQ(Event("interstitial_show"), 1);
    auto& records = Ov().analyticsManager->GetSession().ads_interstitial;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].country_code, "US");
    EXPECT_EQ(records[0].ad_unit_id, "inter-1");
    // Closing reloads the next one.
    Settle();
    EXPECT_TRUE(ads.IsInterstitialAdReady(false));
}

TEST_F(Ads, TheBannerShowsAtSetUpAndIsReported) {
    Launched();
    EXPECT_TRUE(Sdks().ads.Screen().banner);
    EXPECT_TRUE(Ov().adsManager->iBanner->Visible());
    EXPECT_EQ(Event("banner_show"), 1);
    Sdks().ads.ClickBanner();
    EXPECT_EQ(Event("banner_click"), 1);
    Ov().adsManager->HideBanner(true);
    EXPECT_FALSE(Sdks().ads.Screen().banner);
    EXPECT_FALSE(Ov().adsManager->iBanner->Visible());
}

// At 1/60 s a frame, the first check falls at 1 s, when just the failed load has been counted, and
// the second at 125 frames, about 2.08 s, shortly after the retry.
TEST_F(Ads, AFailedLoadIsAskedAgainTwoSecondsOfGameTimeLater) {
    AdsManager& ads = Launched();
    int loads = Sdks().ads.interstitialLoads;
    Sdks().ads.failNextLoads = 1;
    ads.LoadInterstitial();
    Step(60, 1.0 / 60.0);
    EXPECT_EQ(Sdks().ads.interstitialLoads, loads + 1);
    Step(65, 1.0 / 60.0);
    EXPECT_EQ(Sdks().ads.interstitialLoads, loads + 2);
}

TEST_F(Ads, AFailedInterstitialDisplayEndsTheRequest) {
    AdsManager& ads = Launched();
    // Uses up the arming request, which returns false and would never reach the display.
    ads.ShowInterstitial(nullptr, 0, false);
    int loads = Sdks().ads.interstitialLoads;
    Sdks().ads.failNextDisplays = 1;
    int ends = 0;
    // True means that the request was accepted, not that the ad appeared. The failure arrives in
    // the next frame, runs the callback, takes the cover down and asks for a new load.
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++ends; }, 0, false));
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(Sdks().ads.interstitialLoads, loads + 1);
    EXPECT_EQ(Rt().TimeScale(), 1.f);
    // A request without a callback fails the same way and skips it.
    Settle();
    Sdks().ads.failNextDisplays = 1;
    EXPECT_TRUE(ads.ShowInterstitial(nullptr, 0, false));
    Step();
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(ends, 1);
}

// `shown` is what `ShowRewarded` returns at once, `rewarded` what the callback gets later. A
// failed display therefore returns true and answers false, while an ad that is not ready returns
// false and answers false as well.
TEST_F(Ads, ARewardedAdAnswersWhetherItWasEarned) {
    struct Case {
        const char* name;
        bool closeBeforeReward, failDisplay, notReady;
        bool shown, rewarded;
    } cases[] = {
        {"watched", false, false, false, true, true},
        {"closed early", true, false, false, true, false},
        {"display failed", false, true, false, true, false},
        {"not ready", false, false, true, false, false},
    };
    AdsManager& ads = Launched();
    for (auto& c : cases) {
        Settle();
        Sdks().ads.closeBeforeReward = c.closeBeforeReward;
        Sdks().ads.failNextDisplays = c.failDisplay ? 1 : 0;
        if (c.notReady) {
            Sdks().ads.ShowRewardedAd("reward-1");  // spends the loaded ad behind the manager's back
            // A reload after the closing must fail, or a new ad could be ready before the request
            // below.
            Sdks().ads.failNextLoads = 1;
            WatchAd();
            // Armed again so that a further load during this case brings no ad either.
            Sdks().ads.failNextLoads = 1;
        }
        std::vector<bool> answers;
        EXPECT_EQ(ads.ShowRewarded([&](bool r) { answers.push_back(r); }), c.shown) << c.name;
        WatchAd();
        // Comparing the whole list catches a second answer as well as a wrong one: the ad closed
        // early must give exactly {false}.
        EXPECT_EQ(answers, std::vector<bool>{c.rewarded}) << c.name;
        EXPECT_EQ(Rt().TimeScale(), 1.f) << c.name;
        Sdks().ads.failNextLoads = 0;
        // 150 frames are 2.5 s, which leaves time for a failed load to be repeated before the next
        // case.
        Step(150, 1.0 / 60.0);
    }
    // Three of the four requests were accepted, so the count includes the failed display.
    EXPECT_EQ(StoredInt("REWARDEDS_NB1"), 3);
}

TEST_F(Ads, AnExceptionInTheCallerCallbackIsLoggedAndGoesNoFurther) {
    AdsManager& ads = Launched();
    ExpectError("Error during rewarded end callback: boom");
    // The callback runs during the frames of `WatchAd`; an exception let through would leave that
    // call and end the test.
    ads.ShowRewarded([](bool) { throw std::runtime_error("boom"); });
    WatchAd();
    EXPECT_FALSE(ads.IsInterstitialOrRewardedVisible());
}

TEST_F(Ads, InterstitialSpacing) {
    Configure(FullConfig(R"("useCustomFirstInterDelay": true, "firstInterstitialDelay": 300)"));
    Launch();
    Settle();
    AdsManager* ads = Ov().adsManager;
    EXPECT_EQ(ads->GetInterstitialDelay(), 300.f);
    // Real time: the countdown runs on at time scale 0.
    Rt().SetTimeScale(0);
    Step(10, 1.0);
    // 300 s less ten frames of 1 s and three of 1/60 s is 289.95 s. The tolerance is smaller than
    // one 1/60 s frame, about 0.017 s, so a miscount by a single frame shows.
    EXPECT_NEAR(ads->delayInterstitial(), 300 - 10 - 3.0 / 60, 0.01);
    EXPECT_FALSE(ads->IsInterstitialAdReady(false));
    // With true the running delay is passed over: the ad is loaded, and just the spacing holds it
    // back.
    EXPECT_TRUE(ads->IsInterstitialAdReady(true));
    Relaunch();
    ads = Ov().adsManager;
    // The configuration is the same as before the relaunch, so the drop from 300 to 20 ties the
    // custom delay to the first launch.
    EXPECT_EQ(ads->GetInterstitialDelay(), 20.f);
    // Zero is a real override here, not a sign for none.
    ads->delayInterstitialOverride = 0;
    EXPECT_EQ(ads->GetInterstitialDelay(), 0.f);
}

TEST_F(Ads, ANegativeIntervalLeavesInterstitialsUnset) {
    AdsManager& ads = Launched(R"("InterstitialInterval": -1)");
    EXPECT_FALSE(ads.IsEnableInterstitial());
    EXPECT_EQ(Sdks().ads.interstitialLoads, 0);
    // Even the question that passes over the delay answers no, as no load was ever asked for.
    EXPECT_FALSE(ads.IsInterstitialAdReady(true));
    EXPECT_TRUE(ads.IsEnableRewarded());
}

TEST_F(Ads, WithoutAdUnitsNothingStarts) {
    Launch();
    Settle();
    EXPECT_FALSE(Sdks().ads.IsInitialized());
    EXPECT_FALSE(Ov().adsManager->IsEnableBanner());
    EXPECT_FALSE(Ov().adsManager->ShowRewarded(nullptr));
    EXPECT_FALSE(Ov().adsManager->iBanner->Visible());
}

TEST_F(Ads, BannerBackgroundTransparency) {
    struct Case {
        bool transparentConfig;
        BooleanOverride override;
        float alpha;
    } cases[] = {
        {false, BooleanOverride::NoOverride, 1}, {false, BooleanOverride::True, 0},
        {false, BooleanOverride::False, 1},      {true, BooleanOverride::NoOverride, 0},
        {true, BooleanOverride::True, 0},        {true, BooleanOverride::False, 1},
    };
    for (bool transparent : {false, true}) {
        // gtest has already set the fixture up, and the assets are written once per set-up, so
        // each configuration needs a fresh one. The last pass is left for gtest to tear down.
        TearDown();
        SetUp();
        AdsManager& ads = Launched(transparent ? R"("TransparentBannerBackground": true)" : "");
        // At set-up the configuration decides alone.
        EXPECT_EQ(ads.iBanner->color.a, transparent ? 0.f : 1.f);
        for (auto& c : cases) {
            if (c.transparentConfig != transparent) continue;
            // An explicit override wins over the configuration both ways; `NoOverride` follows it,
            // giving alpha 0 with `TransparentBannerBackground` and 1 without.
            ads.bannerTransparencyOverride(c.override);
            EXPECT_EQ(ads.iBanner->color.a, c.alpha) << transparent << " " << static_cast<int>(c.override);
        }
    }
}

// In the region the consent flow takes the place of the page, and a flow that ends in an error
// falls back to the page. An unknown region is treated as outside.
TEST_F(Ads, DataPrivacyOpensTheConsentFlowInTheRegionOrThePrivacyPage) {
    struct Case {
        sdk::ConsentGeography geography;
        std::optional<std::string> consentError;
        size_t pagesOpened;
    } cases[] = {
        {sdk::ConsentGeography::Other, std::nullopt, 1},
        {sdk::ConsentGeography::Unknown, std::nullopt, 1},
        {sdk::ConsentGeography::Gdpr, std::nullopt, 0},
        {sdk::ConsentGeography::Gdpr, std::string("flow failed"), 1},
    };
    AdsManager& ads = Launched();
    for (auto& c : cases) {
        // The device outlives the passes, so pages from an earlier case would be counted again.
        device.openedUrls.clear();
        Sdks().ads.geography = c.geography;
        Sdks().ads.consentError = c.consentError;
        ads.DisplayGDPR();
        Settle();
        EXPECT_EQ(device.openedUrls.size(), c.pagesOpened) << static_cast<int>(c.geography);
        if (c.pagesOpened) {
            EXPECT_EQ(device.openedUrls[0], "https://example.org/privacy");
        }
    }
}

}  // namespace
}  // namespace kestrum::test
