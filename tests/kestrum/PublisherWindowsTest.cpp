/*
 * Drives the settings and debug windows as a player would, by pressing buttons, typing and letting
 * frames pass, then checks what is visible and what was stored. Window() configures and launches
 * the layer and returns its settings window, and OpenDebug() goes on from there to the debug
 * window. Stored values, removed assets and configuration are read during that launch, so a test
 * prepares them before calling Window(). Time advances only through Step and Settle, which makes
 * the double-tap timing repeatable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "KestrumFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/OffscreenContext.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "kestrum/ADataManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/I18nManager.h"
#include "kestrum/LangSelector.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvInvertedToggle.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"
#include "kestrum/SettingManager.h"
#include "kestrum/SettingsDebugWindow.h"
#include "kestrum/SettingsWindow.h"

namespace kestrum::test {
namespace {

/// The layer's windows built from their real templates, on the interface module.
class PublisherWindows : public KestrumTest {
protected:
    void SetUp() override {
        KestrumTest::SetUp();
        withUi = true;
    }
    // Performs the whole launch, so a test calls it once and puts its stored values in place
    // first. The default configuration is the full one.
    SettingsWindow& Window(const std::string& config = FullConfig()) {
        Configure(config);
        Launch();
        Settle();
        auto* manager = dynamic_cast<SettingManager*>(Ov().settingManager);
        EXPECT_NE(manager, nullptr);
        return *manager->settingsWindow;
    }
    // Opens the debug window by its double tap on the version label, with six frames of 1/60 s
    // between the presses. The expectation checks the whole parent chain, so a hidden settings
    // window would fail it too.
    SettingsDebugWindow& OpenDebug(SettingsWindow& w) {
        w.Show();
        w.bVersion->Press();
        Step(6);  // 0.1 s
        w.bVersion->Press();
        Step();
        EXPECT_TRUE(w.debugWindow->Object().ActiveInHierarchy());
        return *w.debugWindow;
    }
    // The marker text keeps an object that has no text component apart from one whose label is
    // empty.
    static std::string Label(hf::SceneObject& object) {
        auto* t = object.GetComponentInChildren<hf::Text>(true);
        return t ? t->GetText() : std::string("<no text>");
    }
    // Finds a tool by its visible title, skipping inactive children, and gives null when no title
    // matches.
    static hf::Button* Tool(SettingsDebugWindow& d, const std::string& title) {
        for (auto& child : d.cheatsContent->Children())
            if (child->ActiveSelf() && Label(*child) == title) return child->GetComponent<hf::Button>();
        return nullptr;
    }
};

TEST_F(PublisherWindows, TheWindowIsBuiltHiddenAndShowsItsButtonsAndVersion) {
    // Must be in the store before the launch, because the version label checked below shows the
    // stored sample in brackets.
    store.SetString("OV_PLAYER_SAMPLE1", "1-a");
    SettingsWindow& w = Window(FullConfig(R"("ABSamples": ["a"])"));
    EXPECT_FALSE(w.Object().ActiveSelf());
    w.Show();
    Step();
    EXPECT_TRUE(w.buttonsParent->ActiveSelf());
    EXPECT_FALSE(w.langsContent->ActiveSelf());
    EXPECT_TRUE(w.bLang->Object().ActiveSelf());
    EXPECT_TRUE(w.panelBts->ActiveSelf());
    EXPECT_EQ(Label(w.bVersion->Object()), "v1.4.0  sdk2.14.2 (1-a)");
    EXPECT_EQ(Label(*w.Object().Find("Panel/Title")), "Settings");
    w.bDataPrivacy->Press();
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.org/privacy"});
    // Two controls close the window, the background and the close button, so it is shown again
    // between the two presses.
    w.bCloseBlackBG->Press();
    EXPECT_FALSE(w.Object().ActiveSelf());
    w.Show();
    w.bClose->Press();
    EXPECT_FALSE(w.Object().ActiveSelf());
}

TEST_F(PublisherWindows, ALanguageChosenFromTheListRelabelsTheLayerAndIsStored) {
    SettingsWindow& w = Window();
    // The size is asserted rather than expected because the test indexes selector 3 further down.
    ASSERT_EQ(w.langSelectors.size(), 5u);
    std::vector<std::string> codes;
    for (auto& s : w.langSelectors) codes.push_back(s->Lang());
    EXPECT_EQ(codes, (std::vector<std::string>{"EN", "DE", "ES", "FR", "RU"}));
    EXPECT_EQ(w.iLang->sprite, "Sprites/I18n/EN");
    w.Show();
    w.bLang->Press();
    EXPECT_FALSE(w.buttonsParent->ActiveSelf());
    EXPECT_TRUE(w.langsContent->ActiveSelf());
    // Index 3 is FR in the order checked above. One press has to store the code, change both
    // icons, return to the buttons and relabel the window.
    w.langSelectors[3]->Object().GetComponent<hf::Button>()->Press();
    Step();
    EXPECT_EQ(StoredString("LANGUAGE1"), "FR");
    EXPECT_EQ(w.iLang->sprite, "Sprites/I18n/FR");
    EXPECT_EQ(w.langSelectors[3]->icon->sprite, "Sprites/I18n/FR");
    EXPECT_TRUE(w.buttonsParent->ActiveSelf());
    EXPECT_FALSE(w.langsContent->ActiveSelf());
    EXPECT_EQ(Label(*w.Object().Find("Panel/Title")), "Paramètres");
    EXPECT_EQ(Label(w.bDataPrivacy->Object()), "Confidentialité");
}

TEST_F(PublisherWindows, WithOneStringTableTheLanguageButtonAndItsPanelAreHidden) {
    // Takes away four of the five tables before the launch, which leaves a single selector and
    // nothing to choose.
    removedAssets = {"I18n/DE.json", "I18n/ES.json", "I18n/FR.json", "I18n/RU.json"};
    SettingsWindow& w = Window();
    EXPECT_FALSE(w.bLang->Object().ActiveSelf());
    EXPECT_FALSE(w.panelBts->ActiveSelf());
    EXPECT_EQ(w.langSelectors.size(), 1u);
}

// The taps fall at 0, 0.4 and 0.6 s. The first gap is too long, and the second, 0.2 s, is short
// enough. The late tap therefore has to count as the start of a new pair, because the third comes
// 0.6 s after the first.
TEST_F(PublisherWindows, OnlyTwoQuickTapsOnTheVersionOpenTheDebugWindow) {
    SettingsWindow& w = Window();
    w.Show();
    w.bVersion->Press();
    Step(24);  // 0.4 s
    w.bVersion->Press();
    EXPECT_FALSE(w.debugWindow->Object().ActiveSelf());
    Step(12);  // 0.2 s
    w.bVersion->Press();
    EXPECT_TRUE(w.debugWindow->Object().ActiveSelf());
}

TEST_F(PublisherWindows, TheGameKeyUnlocksTheToolsOnceAndForAll) {
    SettingsWindow& w = Window();
    SettingsDebugWindow& d = OpenDebug(w);
    EXPECT_TRUE(d.pwdPopup->ActiveSelf());
    EXPECT_FALSE(d.cheatsWindow->ActiveSelf());
    // The colour of the typed text is the sign of a refusal: its red channel goes to 0.9 after a
    // wrong key and back to 0 as soon as the text changes.
    auto* typed = d.pwdInput->Object().Find("Text")->GetComponent<hf::Text>();
    d.pwdInput->SetText("guess");
    d.bPwdOk->Press();
    EXPECT_EQ(typed->GetColor().r, 0.9f);
    EXPECT_TRUE(d.pwdPopup->ActiveSelf());
    d.pwdInput->SetText("game-key-42");
    EXPECT_EQ(typed->GetColor().r, 0.f);
    d.bPwdOk->Press();
    EXPECT_FALSE(d.pwdPopup->ActiveSelf());
    EXPECT_TRUE(d.cheatsWindow->ActiveSelf());
    // The unlock is written to the store, which is why the second opening below goes straight to
    // the tools.
    EXPECT_EQ(StoredInt("DEBUG_OPENED1"), 1);
    d.bClose->Press();
    EXPECT_FALSE(d.Object().ActiveSelf());
    OpenDebug(w);
    EXPECT_FALSE(d.pwdPopup->ActiveSelf());
    EXPECT_TRUE(d.cheatsWindow->ActiveSelf());
}

TEST_F(PublisherWindows, AnEmptyGameKeyUnlocksNothing) {
    SettingsWindow& w = Window(R"("gameOvId": "")");
    SettingsDebugWindow& d = OpenDebug(w);
    d.pwdInput->SetText("");
    d.bPwdOk->Press();
    EXPECT_TRUE(d.pwdPopup->ActiveSelf());
    EXPECT_FALSE(ADataManager::GetBool(OvDataManager::DEBUG_OPENED));
    // Cancelling the key popup closes the whole debug window, not just the popup.
    d.bPwdCancel->Press();
    EXPECT_FALSE(d.Object().ActiveSelf());
}

TEST_F(PublisherWindows, TheToolsEditTheInterstitialDelayAndTheTimeScaleAndRefuseBadValues) {
    // With the unlock already stored, the debug window opens on its tools and no key has to be
    // typed.
    store.SetInt("DEBUG_OPENED1", 1);
    SettingsWindow& w = Window(FullConfig(R"("InterstitialInterval": 20)"));
    SettingsDebugWindow& d = OpenDebug(w);
    hf::Button* delay = Tool(d, "Change Interstitial Delay");
    hf::Button* scale = Tool(d, "Change Timescale");
    ASSERT_TRUE(delay && scale);
    delay->Press();
    EXPECT_TRUE(d.customInputWindow->ActiveSelf());
    // The editor opens with the value in force, here the configured interval, and further down the
    // current time scale of 0.5.
    EXPECT_EQ(d.customInput->GetText(), "20");
    d.customInput->SetText("0");
    d.bInputOk->Press();
    EXPECT_FALSE(d.customInputWindow->ActiveSelf());
    // Zero is a valid delay, so it has to be stored as an override and not be taken for a missing
    // value.
    EXPECT_EQ(Ov().adsManager->delayInterstitialOverride, 0.f);
    Rt().SetTimeScale(0.5f);
    scale->Press();
    EXPECT_EQ(d.customInput->GetText(), "0.5");
    // Covers text that is not a number, an empty field, trailing characters, a negative, the
    // non-finite words and a number too large for a float. A parser that stops at the first bad
    // character would read 1.5x as 1.5. Each entry must leave the editor open and the scale at
    // 0.5.
    for (const char* bad : {"abc", "", "1.5x", "-1", "inf", "nan", "1e999"}) {
        SCOPED_TRACE(bad);
        d.customInput->SetText(bad);
        d.bInputOk->Press();
        EXPECT_TRUE(d.customInputWindow->ActiveSelf());
        EXPECT_EQ(Rt().TimeScale(), 0.5f);
    }
    // Spaces around a number are accepted, unlike the trailing letter above.
    d.customInput->SetText(" 2 ");
    d.bInputOk->Press();
    EXPECT_EQ(Rt().TimeScale(), 2.f);
    EXPECT_FALSE(d.customInputWindow->ActiveSelf());
    // A refused value leaves the editor open until cancelled.
    scale->Press();
    d.bInputCancel->Press();
    EXPECT_FALSE(d.customInputWindow->ActiveSelf());
    int runs = 0;
    // The function is static and takes no window, yet the button it returns must be the one found
    // under that title in the open window. The callback refers to a local counter, so it may run
    // only while this test does.
    hf::Button* added = SettingsDebugWindow::AddDirectCustomDebug("Grant coins", [&] { ++runs; });
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Tool(d, "Grant coins"), added);
    added->Press();
    EXPECT_EQ(runs, 1);
    d.bMediationDebugger->Press();
}

TEST_F(PublisherWindows, TheSampleChooserErasesTheStoreKeepsTheSampleAndQuits) {
    store.SetInt("DEBUG_OPENED1", 1);
    // Stands for a game's own save data, which choosing a sample must erase along with the layer's
    // keys.
    store.SetString("PlayerData", "{\"level\": 4}");
    SettingsWindow& w = Window(FullConfig(R"("ABSamples": ["a", "b"])"));
    SettingsDebugWindow& d = OpenDebug(w);
    ASSERT_TRUE(d.bChooseAB->IsInteractable());
    // The control group is put in front of the configured samples, so the dropdown's indices are
    // one higher than those of the configured list.
    EXPECT_EQ(d.abDropdown->Options(), (std::vector<std::string>{"control", "a", "b"}));
    d.bChooseAB->Press();
    EXPECT_TRUE(d.abInputWindow->ActiveSelf());
    d.bAbCancel->Press();
    EXPECT_FALSE(d.abInputWindow->ActiveSelf());
    d.bChooseAB->Press();
    // Index 2 is b in the list above, and it is stored as 1-b.
    d.abDropdown->SetValue(2);
    d.bAbOk->Press();
    EXPECT_TRUE(Rt().QuitRequested());
    // One key is left: the player data and the unlock flag are both gone, and only the chosen
    // sample is written back.
    EXPECT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(std::get<std::string>(store.saved.at("OV_PLAYER_SAMPLE1")), "1-b");
}

TEST_F(PublisherWindows, WithoutSamplesTheSampleButtonIsDisabled) {
    SettingsWindow& w = Window();
    EXPECT_FALSE(w.debugWindow->bChooseAB->IsInteractable());
}

TEST_F(PublisherWindows, ThePortraitScreenMatchesTheWidthAndALandscapeOneMixesBoth) {
    SettingsWindow& w = Window();
    auto* scaler = w.Object().GetComponentInParent<hf::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.f);
    // The new screen is landscape. Init is then called again by hand, and the match value goes
    // from 0, width only, to 0.69.
    Rt().Module<hf::UiModule>().SetScreen(hf::ScreenMetrics::ForWindow(1920, 1080));
    w.Init();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.69f);
}

TEST_F(PublisherWindows, AnInvertedToggleClearsItsGraphicWhileOn) {
    // Only the launch matters here, so the returned window is not used.
    Window();
    hf::SceneObject& o = Rt().Scenes().Active().CreateObject("Toggle");
    auto& graphic = o.AddComponent<hf::Image>();
    auto& toggle = o.AddComponent<OvInvertedToggle>();
    // The graphic is reached through the component's field description instead of a member. The
    // cast below must name the field's real type, a Ref to hf::Graphic, because the stored pointer
    // is untyped.
    hf::Fields f;
    toggle.Describe(f);
    *static_cast<hf::Ref<hf::Graphic>*>(f.Find("invertedGraphic")->value) = &graphic;
    // Called after the graphic is assigned, so the set-up can already work on it.
    toggle.OnCreated();
    Step();
    EXPECT_EQ(graphic.GetColor().a, 1.f);
    toggle.SetIsOn(true);
    EXPECT_EQ(graphic.GetColor().a, 0.f);
    toggle.SetIsOn(false);
    EXPECT_EQ(graphic.GetColor().a, 1.f);
}

}  // namespace
}  // namespace kestrum::test
