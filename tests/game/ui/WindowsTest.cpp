/*
 * Follows windows through their life: opened by id or from a template, set up with Init, closed by
 * a button, then destroyed or kept inactive when the hide animation ends. Buttons are pressed
 * directly and time is stepped in frames, so a test can look at a window before, during and after
 * its animation. The feedback log shows which sounds and vibrations were asked for and in which
 * order. It is cleared before the step under test, because opening a window writes to it too.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/UiGameFixture.h"
#include "game/ui/windows/InfoWindow.h"
#include "game/ui/windows/NewWeaponWindow.h"
#include "game/ui/windows/SettingsWindow.h"

namespace hive::test {
namespace {

hf::Button& ButtonAt(hf::Component& window, const char* path) {
    hf::SceneObject* o = window.Object().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<hf::Button>();
}

class WindowsTest : public UiGameTest {};

TEST_F(WindowsTest, OpeningByIdMakesAnInjectedWindowUnderTheInterfaceRoot) {
    Build();
    EXPECT_EQ(UiRootObject().GetScene(), &Rt().Scenes().Active());
    auto& settings = Open<SettingsWindow>(WindowTypeId::SettingsWindow);
    auto& weapon = Open<NewWeaponWindow>(WindowTypeId::NewWeaponWindow);
    weapon.Init(StaticData().ForWeapon(WeaponTypeID::Ak47), {});
    EXPECT_EQ(settings.Object().Parent(), &UiRootObject());
    EXPECT_TRUE(settings.IsInjected());
    EXPECT_TRUE(weapon.IsInjected());
    // The later window stacks above the earlier one.
    EXPECT_GT(weapon.Object().SiblingIndex(), settings.Object().SiblingIndex());
    // An id without a window record fails in the lookup and makes nothing.
    EXPECT_THROW(_windows->Open(WindowTypeId::Unknown), hf::KeyNotFoundError);
    // Still the two windows opened above: the failed call added no child.
    EXPECT_EQ(UiRootObject().ChildCount(), 2u);
    // Closing the upper one leaves the lower one open.
    hf::Ref<hf::SceneObject> lower = &settings.Object(), upper = &weapon.Object();
    ButtonAt(weapon, "Popup/Panel/CloseButton").Press();
    StepSeconds(0.5);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
}

// Windows open and close while the game is paused: their animators count real time, and the last event
// of the hide clip destroys them.
TEST_F(WindowsTest, AWindowHidesAndDestroysItselfAtTimeScaleZero) {
    Build();
    Rt().SetTimeScale(0);
    auto& settings = Open<SettingsWindow>(WindowTypeId::SettingsWindow);
    EXPECT_EQ(_log, (FeedbackLog{"Whoosh"}));
    StepSeconds(0.3);
    hf::SceneObject* popup = settings.Object().Find("Popup");
    EXPECT_FLOAT_EQ(popup->LocalScale().x, 1);
    _log.clear();
    hf::Ref<hf::SceneObject> window = &settings.Object();
    ButtonAt(settings, "Popup/Panel/CloseButton").Press();
    EXPECT_EQ(_log, (FeedbackLog{"Whoosh", "Click", "SoftImpact"}));
    // After 6 frames the popup is shrinking but the window still exists.
    StepSeconds(0.1);
    ASSERT_TRUE(window);
    EXPECT_LT(popup->LocalScale().x, 1);
    // Now 0.25 s after the press, the hide clip has ended and its last event has run, although
    // game time stands still.
    StepSeconds(0.15);
    EXPECT_FALSE(window);
}

TEST_F(WindowsTest, SettingsTogglesFlipTheirServiceAndShowIt) {
    Build();
    // One service starts off, so the loop covers switching on as well as switching off.
    _vibrations.enabled = false;
    auto& settings = Open<SettingsWindow>(WindowTypeId::SettingsWindow);
    struct Case {
        const char* row;
        bool* flag;
    };
    for (Case c : {Case{"Sound", &_sounds.enabled}, Case{"Music", &_music.enabled},
                   Case{"Vibration", &_vibrations.enabled}}) {
        SCOPED_TRACE(c.row);
        std::string path = std::string("Popup/Panel/") + c.row + "/Toggle";
        auto* track = settings.Object().Find(path + "/Visual/Track");
        bool before = *c.flag;
        EXPECT_EQ(track->GetComponent<hf::Animator>()->GetBool("Enabled"), before);
        _log.clear();
        ButtonAt(settings, path.c_str()).Press();
        EXPECT_EQ(*c.flag, !before);
        EXPECT_EQ(track->GetComponent<hf::Animator>()->GetBool("Enabled"), !before);
        std::string sprite = track->GetComponent<hf::Image>()->GetSprite()->Name();
        EXPECT_EQ(sprite, !before ? "Sprites/UI/ToggleOn" : "Sprites/UI/ToggleOff");
        // The log services write even while disabled, so the entries are the same whichever way
        // the toggle goes.
        EXPECT_EQ(_log, (FeedbackLog{"Click", "SoftImpact"}));
    }
}

TEST_F(WindowsTest, NewWeaponWindowShowsTheWeaponAndConfirmsOnce) {
    Build();
    const WeaponStaticData& weapon = StaticData().ForWeapon(WeaponTypeID::Ak47);
    for (const char* button : {"Popup/Panel/CloseButton", "Popup/Panel/ConfirmButton"}) {
        SCOPED_TRACE(button);
        auto& window = Open<NewWeaponWindow>(WindowTypeId::NewWeaponWindow);
        int confirmed = 0;
        // Cleared after opening, so the Whoosh expected below comes from Init.
        _log.clear();
        window.Init(weapon, [&] {
            EXPECT_TRUE(window.IsClosed());  // it closes first, then confirms
            ++confirmed;
        });
        EXPECT_EQ(window.Object().Find("Popup/Panel/WeaponName")->GetComponent<hf::Text>()->GetText(),
                  "AK-47");
        EXPECT_EQ(_log, (FeedbackLog{"Whoosh"}));
        _log.clear();
        ButtonAt(window, button).Press();
        // Calls the method itself, past the button, to show that the window refuses a second
        // answer: after CloseButton the count stays 0, after ConfirmButton it stays 1.
        window.Confirm();  // the window is closing: ignored
        EXPECT_EQ(confirmed, std::string(button).ends_with("ConfirmButton") ? 1 : 0);
        EXPECT_EQ(_log, (FeedbackLog{"Click", "SoftImpact"}));
        StepSeconds(0.3);
    }
    // Both passes waited 0.3 s after closing, long enough for each window to destroy itself.
    EXPECT_EQ(UiRootObject().ChildCount(), 0u);
}

TEST_F(WindowsTest, AKeptInfoWindowClosesToInactiveAndOpensAgain) {
    AssetCopy copy;
    // The second template inherits the first and changes one field, so the two passes differ only
    // in what happens after hiding.
    copy.Write(
        "UI/Windows/KeptInfoWindow",
        R"({ "template": "UI/Windows/InfoWindow", "set": { ":InfoWindow": { "_destroyAfterHide": false } } })");
    // Must come before Build(), which makes the default store if there is none yet and binds it in
    // the container.
    Assets(copy.Root());
    Build();
    for (const char* path : {"UI/Windows/InfoWindow", "UI/Windows/KeptInfoWindow"}) {
        SCOPED_TRACE(path);
        hf::InstantiateOptions options;
        options.parent = &UiRootObject();
        options.resolver = &_container;
        auto& window = *hf::Instantiate(_assets->LoadTemplate(path), options).GetComponent<InfoWindow>();
        int confirmed = 0;
        window.Init([&] { ++confirmed; });
        _log.clear();
        window.Open();  // already shown: nothing
        EXPECT_TRUE(_log.empty());
        ButtonAt(window, "Popup/Panel/CloseButton").Press();
        ButtonAt(window, "Popup/Panel/ConfirmButton").Press();  // closing: ignored
        // In this window the close button confirms as well, so the single count comes from the
        // first press and the second adds nothing, neither a call nor a log entry.
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(_log, (FeedbackLog{"Whoosh", "Click", "Selection"}));
        // Taken while the window exists: in the first pass `window` itself can't be used after the
        // steps below.
        hf::Ref<hf::SceneObject> object = &window.Object();
        StepSeconds(0.3);
        if (std::string(path).ends_with("KeptInfoWindow")) {
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->ActiveSelf());
            _log.clear();
            // Opening again activates the same object and clears its closed state; no new instance
            // is made.
            window.Open();
            EXPECT_TRUE(object->ActiveSelf());
            EXPECT_FALSE(window.IsClosed());
            EXPECT_EQ(_log, (FeedbackLog{"Whoosh"}));
            StepSeconds(0.3);
            EXPECT_FLOAT_EQ(object->Find("Popup")->LocalScale().x, 1);  // popped in again
            ButtonAt(window, "Popup/Panel/ConfirmButton").Press();
            // The callback given to Init outlives the hiding, so confirming after the second
            // opening calls it again, from 1 to 2.
            EXPECT_EQ(confirmed, 2);
        } else {
            EXPECT_FALSE(object);
        }
    }
}

TEST_F(WindowsTest, PanelsScaleWithTheScreensShape) {
    // The screen is set before the window opens, so the panel's scale is worked out for 1080 by
    // 1920.
    _ui->SetScreen(hf::ScreenMetrics::ForWindow(1080, 1920));
    Build();
    auto& window = Open<NewWeaponWindow>(WindowTypeId::NewWeaponWindow);
    window.Init(StaticData().ForWeapon(WeaponTypeID::Ak47), {});
    EXPECT_NEAR(window.Object().Find("Popup/Panel")->LocalScale().x, 1.229f, 1e-3);
    // The depth axis scales along with the width, so the factor isn't limited to the flat axes.
    EXPECT_NEAR(window.Object().Find("Popup/Panel")->LocalScale().z, 1.229f, 1e-3);
}

}  // namespace
}  // namespace hive::test
