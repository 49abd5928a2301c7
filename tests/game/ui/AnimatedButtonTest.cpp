#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiGameFixture.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/PointerEventsObserver.h"

namespace hive::test {
namespace {

/// The settings switch carries an animated button whose visual sinks while it is held.
class AnimatedButtonTest : public UiGameTest {
protected:
    void SetUp() override {
        UiGameTest::SetUp();
        Build();
        hf::InstantiateOptions options;
        options.parent = &UiRootObject();
        _toggle = &hf::Instantiate(_assets->LoadTemplate("UI/Widgets/SettingsToggle"), options);
        _button = _toggle->GetComponent<AnimatedButton>();
        _observer = _toggle->GetComponent<PointerEventsObserver>();
        _visual = _toggle->Find("Visual")->GetComponent<hf::Animator>();
        Step();
    }
    bool Pressed() const { return _visual->GetBool("Pressed"); }
    void Touch(hf::Vec2 at, hf::TouchPhase phase) {
        Rt().Module<hf::TouchInput>().Push({0, at, phase});
        Step();
    }

    hf::SceneObject* _toggle = nullptr;
    AnimatedButton* _button = nullptr;
    PointerEventsObserver* _observer = nullptr;
    hf::Animator* _visual = nullptr;
};

TEST_F(AnimatedButtonTest, AFingerPressesTheLookUntilItLifts) {
    hf::Vec2 centre(540, 1180);
    Touch(centre, hf::TouchPhase::Began);
    EXPECT_TRUE(Pressed());
    StepSeconds(0.2);
    EXPECT_NEAR(_toggle->Find("Visual")->LocalScale().x, 0.92f, 1e-3);
    // Without return-when-exit, dragging off keeps the pressed look.
    Touch(centre + hf::Vec2(400, 0), hf::TouchPhase::Moved);
    EXPECT_TRUE(Pressed());
    Touch(centre + hf::Vec2(400, 0), hf::TouchPhase::Ended);
    EXPECT_FALSE(Pressed());
}

TEST_F(AnimatedButtonTest, TheRulesOfEnabledPressedAndReturnWhenExit) {
    hf::Fields fields;
    _button->Describe(fields);
    bool& returnWhenExit = *static_cast<bool*>(fields.Find("_returnWhenExit")->value);
    returnWhenExit = true;
    _observer->OnPointerDownEvent();
    _observer->OnPointerExitEvent();
    EXPECT_FALSE(Pressed());
    EXPECT_TRUE(_button->IsPressed());
    _observer->OnPointerEnterEvent();
    EXPECT_TRUE(Pressed());
    // Disabling while held lifts the look at once; the held state waits for a release while enabled.
    _button->SetEnabled(false);
    EXPECT_FALSE(Pressed());
    _observer->OnPointerUpEvent();
    _observer->OnPointerEnterEvent();
    EXPECT_TRUE(_button->IsPressed());
    EXPECT_FALSE(Pressed());
    _observer->OnPointerDownEvent();
    EXPECT_FALSE(Pressed());
    // Re-enabling does not replay the press.
    _button->SetEnabled(true);
    EXPECT_FALSE(Pressed());
    _observer->OnPointerUpEvent();
    EXPECT_FALSE(_button->IsPressed());
    // A switched-off component hears nothing, and subscribes once when switched on again.
    static_cast<hf::Component&>(*_button).SetEnabled(false);
    _observer->OnPointerDownEvent();
    EXPECT_FALSE(_button->IsPressed());
    static_cast<hf::Component&>(*_button).SetEnabled(true);
    static_cast<hf::Component&>(*_button).SetEnabled(true);
    _observer->OnPointerDownEvent();
    EXPECT_TRUE(_button->IsPressed());
    EXPECT_EQ(_observer->OnPointerDownEvent.HandlerCount(), 1u);
}

}  // namespace
}  // namespace hive::test
