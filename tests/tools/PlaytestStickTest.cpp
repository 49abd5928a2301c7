/*
 * Drives the real joystick through the UI with the bot's TouchPad and reads the outcome from the
 * input service. Touches placed by the pad take effect in Step, so each check follows one.
 */
#include <gtest/gtest.h>

#include "TouchPad.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFixture.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/input/InputService.h"

namespace playtest {
namespace {

/// The level display's stick over the lower half of the screen, as the input service reads it.
class PlaytestStickTest : public hf::test::UiTest {
protected:
    hive::FloatingJoystick& MakeStick() {
        hf::SceneObject& canvas = MakeCanvas();
        hf::SceneObject& zone = Rt().CreateObject("Zone", &canvas);
        auto& zr = zone.AddComponent<hf::RectTransform>();
        // With no size delta the zone fills its anchors exactly: full width, lower half.
        zr.SetAnchors({0, 0}, {1, 0.5f});
        zr.SetSizeDelta({0, 0});
        zone.AddComponent<hf::Image>().SetColor({0, 0, 0, 0});
        hf::SceneObject& bg = MakeRect(zone, "Background", {0, 0}, {300, 300}, {0, 0});
        hf::SceneObject& handle = MakeRect(bg, "Handle", {0, 0}, {120, 120});
        auto& stick = zone.AddComponent<hive::FloatingJoystick>();
        stick.SetParts(bg.GetComponent<hf::RectTransform>(), handle.GetComponent<hf::RectTransform>());
        stick.Constructor(_input);
        _input.SetInputDevice(&stick);
        _input.Enable();
        return stick;
    }
    /// Low in the middle of the stick's zone.
    hf::Vec2 Anchor(hive::FloatingJoystick& stick) {
        // Three tenths up the zone: in one 500 high, 150 above its lower edge.
        hf::UiRect r = stick.Object().GetComponent<hf::RectTransform>()->WorldRect();
        return {(r.min.x + r.max.x) * 0.5f, r.min.y + (r.max.y - r.min.y) * 0.3f};
    }

    hive::InputService _input;
};

TEST_F(PlaytestStickTest, ThePadSteersTheRealStickAtFullDeflectionAndLetsGo) {
    hive::FloatingJoystick& stick = MakeStick();
    Step();
    TouchPad pad(Touches());
    // Each has length 1 (0.36 + 0.64 for the last), so matching it within 1e-3 also proves full
    // deflection.
    const hf::Vec2 wanted[] = {{0, 1}, {1, 0}, {-0.6f, -0.8f}};
    for (hf::Vec2 w : wanted) {
        // Whether the stick is held is known only after a Step, so the pad needs several frames to
        // press and then drag. Later directions start with the thumb still down.
        for (int frame = 0; frame < 3; ++frame) {
            pad.BeginFrame();
            pad.Stick(Anchor(stick), stick.Background()->Size().x * 0.5f, stick.IsHeld(), w);
            Step();
        }
        EXPECT_TRUE(stick.IsHeld());
        EXPECT_NEAR(_input.Direction().x, w.x, 1e-3f);
        EXPECT_NEAR(_input.Direction().y, w.y, 1e-3f);
    }
    // Without an anchor the pad lifts the thumb, even though a direction is still asked for.
    pad.Stick(std::nullopt, 0, true, hf::Vec2(0, 1));
    Step();
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(_input.Direction(), hf::Vec2(0));
}

}  // namespace
}  // namespace playtest
