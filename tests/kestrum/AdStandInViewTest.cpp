#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "KestrumFixture.h"
#include "support/OffscreenContext.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "kestrum/AdsManager.h"
#include "kestrum/LangSelector.h"
#include "kestrum/SettingManager.h"
#include "kestrum/SettingsDebugWindow.h"
#include "kestrum/SettingsWindow.h"

namespace kestrum::test {
namespace {

/// The ad life cycle as a player sees it, through the stand-in's view of the layer's template.
class AdView : public KestrumTest {
protected:
    // The interface flag and the configuration must be set before Launch. The argument is a bare
    // JSON member without braces, because FullConfig places it in the whole text.
    AdsManager& Launched(const std::string& extra = R"("InterstitialInterval": 0)") {
        withUi = true;
        Configure(FullConfig(extra));
        Launch();
        Settle();
        return *Ov().adsManager;
    }
    hf::SceneObject& View() { return *Ov().Object().Find("AdStandIn"); }
    // Takes the parents into account: the close button counts as hidden whenever the full-screen
    // part is, whatever its own flag says.
    bool Shown(const char* path) { return View().Find(path)->ActiveInHierarchy(); }
    // Finds the button even while it is hidden, which lets a test press it too early.
    hf::Button& CloseButton() { return *View().Find("FullScreen/Panel/Close")->GetComponent<hf::Button>(); }
    std::string Kind() { return View().Find("FullScreen/Panel/Kind")->GetComponent<hf::Text>()->GetText(); }
    // A reference to the live list, so events sent later show up in it.
    std::vector<std::string>& Sent() { return Sdks().attribution.sentEvents; }
};

TEST_F(AdView, TheBannerShowsAndAFullScreenAdClosesByItsButtonOnceItAppears) {
    AdsManager& ads = Launched();
    EXPECT_TRUE(Shown("Banner"));
    EXPECT_FALSE(Shown("FullScreen"));
    View().Find("Banner")->GetComponent<hf::Button>()->Press();
    ads.ShowInterstitial(nullptr, 0, false);
    int ends = 0;
    // Neither 0 nor 1, so that restoring the earlier scale after the ad can be told from merely
    // resetting it to normal speed.
    Rt().SetTimeScale(0.5f);
    ASSERT_TRUE(ads.ShowInterstitial([&] { ++ends; }, 0, false));
    Step(2);
    EXPECT_TRUE(Shown("FullScreen"));
    EXPECT_EQ(Kind(), "Interstitial");
    EXPECT_FALSE(Shown("FullScreen/Panel/Close"));
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    CloseButton().Press();  // not there yet: nothing happens
    EXPECT_EQ(ends, 0);
    // The game's time scale is 0 during the ad, so the button's delay has to run on unscaled time
    // to end within these frames.
    Step(36);  // 0.6 s
    ASSERT_TRUE(Shown("FullScreen/Panel/Close"));
    CloseButton().Press();
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown("FullScreen"));
    EXPECT_EQ(Rt().TimeScale(), 0.5f);
    Step(90);  // the stand-in's own close of that ad never comes
    EXPECT_EQ(ends, 1);
}

TEST_F(AdView, RewardedAdsPayOnlyWhenWatchedToTheEndAndCountTowardsTheMilestones) {
    AdsManager& ads = Launched();
    std::vector<bool> results;
    ASSERT_TRUE(ads.ShowRewarded([&](bool r) { results.push_back(r); }));
    Step(2);
    EXPECT_EQ(Kind(), "Rewarded video");
    // Long enough for the close button to appear, yet short of the ad's end.
    Step(36);
    CloseButton().Press();  // closed early
    Step(3);
    ASSERT_TRUE(ads.ShowRewarded([&](bool r) { results.push_back(r); }));
    Step(90);  // watched to the end
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    ASSERT_FALSE(Sent().empty());
    // One ad closed early and one watched through bring the number in the event to 2.
    EXPECT_EQ(Sent().back(), "2_rewardeds_watched");
}

TEST_F(AdView, AFailedDisplayShowsNothingAndAFailedLoadIsRetried) {
    AdsManager& ads = Launched();
    Sdks().ads.failNextDisplays = 1;
    std::vector<bool> results;
    // The request itself is accepted; the failed display is reported afterwards, as false through
    // the callback.
    ASSERT_TRUE(ads.ShowRewarded([&](bool r) { results.push_back(r); }));
    Step(2);
    EXPECT_FALSE(Shown("FullScreen"));
    EXPECT_EQ(results, std::vector<bool>{false});
    // Counted before the load that will fail: that attempt makes loads + 1, and the retry makes
    // loads + 2.
    int loads = Sdks().ads.rewardedLoads;
    Sdks().ads.failNextLoads = 1;
    ads.LoadRewardedAd();
    // Sixty steps of 0.035 s, 2.1 s in all, give the retry time to happen.
    Step(60, 2.1 / 60);
    EXPECT_GE(Sdks().ads.rewardedLoads, loads + 2);
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

// Draws the settings window, its language list, the testers' tools and a full-screen ad at a phone's and
// a wide screen's shape; with HF_UI_SHOTS set the pictures are saved there for a look.
TEST_F(AdView, TheLayersScreensDrawAtBothShapes) {
    // The final 0 keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* dir = std::getenv("HF_UI_SHOTS");
    // Stored before the launch, so the layer finds it when it comes up.
    store.SetInt("DEBUG_OPENED1", 1);
    AdsManager& ads = Launched();
    auto& ui = Rt().Module<hf::UiModule>();
    auto* window = dynamic_cast<SettingManager*>(Ov().settingManager)->settingsWindow.TryGet();
    ASSERT_NE(window, nullptr);
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        // Opened anew for each shape and released at the end of the pass; the shot lambda draws
        // into it and must not outlive it.
        auto gl = hf::test::OffscreenContext::Open(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        ui.SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        // Steps two frames so that the latest presses take effect, then draws over a plain ground.
        // The pixels are returned in any case; a file such as OvSettings_540x1180.png is written
        // only when a folder is given.
        auto shot = [&](const std::string& name) {
            Step(2);
            gl->Clear(0.40f, 0.46f, 0.55f);
            ui.Draw({w, h});
            if (dir)
                gl->SavePng(std::filesystem::path(dir) /
                            (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
            return gl->ReadPixels();
        };
        window->Show();
        auto settings = shot("OvSettings");
        window->bLang->Press();
        shot("OvLanguages");
        window->langSelectors[0]->Object().GetComponent<hf::Button>()->Press();
        window->bVersion->Press();
        window->bVersion->Press();
        shot("OvDebugTools");
        window->debugWindow->Hide();
        window->Hide();
        ads.ShowInterstitial(nullptr, 0, false);
        ads.ShowInterstitial(nullptr, 0, false);
        // Covers the delay of the close button, which is pressed after the picture.
        Step(40);
        shot("OvInterstitial");
        CloseButton().Press();
        Step(3);
        // The panel's deep navy half-way up its left side; the dimmed ground beside it.
        hf::Vec2 p = ui.Screen().UnitsToPixels({ui.ScreenUnits().x / 2 - 380, ui.ScreenUnits().y / 2});
        // Four bytes per pixel, row after row: at width 540 the pixel x = 80, y = 590 starts at
        // (590 * 540 + 80) * 4 = 1274720.
        size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4;
        // The clear colour alone has a red of about 0.40 * 255 = 102, so a value below 60 shows
        // that something darker was drawn here.
        EXPECT_LT(settings[i], 60);
        EXPECT_GT(settings[i + 2], settings[i]);
    }
}

}  // namespace
}  // namespace kestrum::test
