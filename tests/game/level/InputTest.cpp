/*
 * Checks how player input reaches the game, first through a service with a hand-made device, then
 * through an on-screen stick moved by simulated touches. The service and the stick refer to each
 * other: the service reads its direction from the stick, and the stick steers only while the
 * service is enabled. Touches are queued first and take effect at the next `Step()`, so the checks
 * come after a step. The last test takes the finger away without a lift and checks that no
 * direction stays behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Error.h"
#include "engine/ui/UiFixture.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/input/InputService.h"

namespace hive::test {
namespace {

/// A device that always steers the same way.
struct FixedDevice : hf::Tracked, IInputDevice {
    // The three readings agree and have length 1 (0.36 + 0.64), so a service that mixes up the
    // axes or drops the sign fails the comparison.
    float Horizontal() const override { return 0.6f; }
    float Vertical() const override { return -0.8f; }
    hf::Vec2 Direction() const override { return {0.6f, -0.8f}; }
};

class InputTest : public hf::test::UiTest {
protected:
    /// The display's stick over the lower half of the screen, read by `_input`.
    FloatingJoystick& MakeStick(hf::SceneObject& canvas) {
        hf::SceneObject& zone = Rt().CreateObject("Zone", &canvas);
        auto& zr = zone.AddComponent<hf::RectTransform>();
        // With a size delta of zero the rectangle is exactly its anchors: the full width and the
        // lower half of the height.
        zr.SetAnchors({0, 0}, {1, 0.5f});
        zr.SetSizeDelta({0, 0});
        zone.AddComponent<hf::Image>().SetColor({0, 0, 0, 0});
        // The background's width of 300 sets the stick's radius to 150, which the drag distances
        // in the tests are based on.
        hf::SceneObject& bg = MakeRect(zone, "Background", {0, 0}, {300, 300}, {0, 0});
        hf::SceneObject& handle = MakeRect(bg, "Handle", {0, 0}, {120, 120});
        auto& stick = zone.AddComponent<FloatingJoystick>();
        stick.SetParts(bg.GetComponent<hf::RectTransform>(), handle.GetComponent<hf::RectTransform>());
        // This only tells the stick which service to ask. The test must still install the stick
        // with `SetInputDevice`, or the service has no device to read.
        stick.Constructor(_input);
        return stick;
    }
    // Looks at the background's own active flag, so a hidden parent alone does not make this
    // false.
    bool Shown(FloatingJoystick& stick) { return stick.Background()->Object().ActiveSelf(); }

    InputService _input;
};

TEST_F(InputTest, TheServiceIsActiveOnlyWhenEnabledWithARealDevice) {
    // Each case prepares a new service. `direction` is checked apart from `active`, because a
    // disabled service still passes on its device's reading.
    struct Case {
        const char* name;
        std::function<void(InputService&, FixedDevice&)> setUp;
        bool active;
        hf::Vec2 direction;
    };
    const Case cases[] = {
        {"new", [](InputService&, FixedDevice&) {}, false, {0, 0}},
        {"enabled without a device", [](InputService& s, FixedDevice&) { s.Enable(); }, false, {0, 0}},
        {"device, not enabled",
         [](InputService& s, FixedDevice& d) { s.SetInputDevice(&d); },
         false,
         {0.6f, -0.8f}},
        {"device, enabled",
         [](InputService& s, FixedDevice& d) {
             s.SetInputDevice(&d);
             s.Enable();
         },
         true,
         {0.6f, -0.8f}},
        {"enabled, then disabled",
         [](InputService& s, FixedDevice& d) {
             s.SetInputDevice(&d);
             s.Enable();
             s.Disable();
         },
         false,
         {0.6f, -0.8f}},
        {"enabled, then cleaned up",
         [](InputService& s, FixedDevice& d) {
             s.SetInputDevice(&d);
             s.Enable();
             s.Cleanup();
         },
         false,
         {0, 0}},
        {"null device installed, then enabled",
         [](InputService& s, FixedDevice&) {
             // `SetInputDevice` refuses null, so `Cleanup` is the way to leave the service without
             // a device.
             s.Cleanup();
             s.Enable();
         },
         false,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputService service;
        FixedDevice device;
        c.setUp(service, device);
        EXPECT_EQ(service.IsActive(), c.active);
        EXPECT_EQ(service.Direction(), c.direction);
        EXPECT_EQ(service.Horizontal(), c.direction.x);
        EXPECT_EQ(service.Vertical(), c.direction.y);
    }

    InputService service;
    FixedDevice device;
    service.SetInputDevice(&device);
    try {
        // A null device must throw, with the parameter's name as the message.
        service.SetInputDevice(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "inputDevice");
    }
    // The refused call must leave the earlier device in place.
    EXPECT_EQ(service.Direction(), device.Direction());
    // A device that dies with its display reads as none.
    {
        FixedDevice gone;
        service.SetInputDevice(&gone);
        service.Enable();
        EXPECT_TRUE(service.IsActive());
    }
    // `Enable` is still in force here; the service is inactive because its tracked device no
    // longer exists.
    EXPECT_FALSE(service.IsActive());
    EXPECT_EQ(service.Direction(), hf::Vec2(0));
}

TEST_F(InputTest, TheStickSteersUnderTheFingerAndLetsGoOnLift) {
    hf::SceneObject& canvas = MakeCanvas();
    FloatingJoystick& stick = MakeStick(canvas);
    _input.SetInputDevice(&stick);
    _input.Enable();
    Step();
    // Enabling the service does not show the stick; the background waits for a touch.
    EXPECT_FALSE(Shown(stick));
    hf::Vec2 down{300, 600};
    Touch(0, down, hf::TouchPhase::Began);
    Step();
    EXPECT_TRUE(stick.IsActive());
    EXPECT_TRUE(Shown(stick));
    // The background moves to the finger, so drags are measured from where the touch began.
    EXPECT_NEAR(stick.Background()->WorldRect().Center().x, 300, 1e-3f);
    Touch(0, down + hf::Vec2(-75, 0), hf::TouchPhase::Moved);  // half the radius
    Step();
    // The drag of -75 over the radius of 150 gives -0.5.
    EXPECT_NEAR(_input.Horizontal(), -0.5f, 1e-4f);
    EXPECT_NEAR(_input.Vertical(), 0, 1e-4f);
    Touch(0, down + hf::Vec2(400, 300), hf::TouchPhase::Moved);  // beyond the radius: length 1
    Step();
    EXPECT_NEAR(glm::length(_input.Direction()), 1, 1e-4f);
    // The drag (400, 300) has length 500; cut back to length 1 it keeps its direction and gives
    // (0.8, 0.6).
    EXPECT_NEAR(_input.Horizontal(), 0.8f, 1e-4f);
    Touch(0, down + hf::Vec2(400, 300), hf::TouchPhase::Ended);
    Step();
    EXPECT_FALSE(stick.IsActive());
    EXPECT_FALSE(Shown(stick));
    EXPECT_EQ(_input.Direction(), hf::Vec2(0));
}

TEST_F(InputTest, WhileTheServiceIsOffATouchHoldsTheStickWithoutShowingOrSteering) {
    hf::SceneObject& canvas = MakeCanvas();
    FloatingJoystick& stick = MakeStick(canvas);
    _input.SetInputDevice(&stick);
    Step();
    hf::Vec2 down{500, 500};
    Touch(0, down, hf::TouchPhase::Began);
    Touch(0, down + hf::Vec2(0, 150), hf::TouchPhase::Moved);
    Step();
    EXPECT_TRUE(stick.IsActive());
    EXPECT_FALSE(Shown(stick));
    // The drag covers the full radius and would read as 1 if the service were on.
    EXPECT_EQ(stick.Direction(), hf::Vec2(0));
    // Switched on under the finger: the next drag steers, and the background waits for the next touch.
    _input.Enable();
    Touch(0, down + hf::Vec2(0, 75), hf::TouchPhase::Moved);
    Step();
    // The drag is still measured from the first contact at (500, 500), although the service was
    // off then: 75 / 150 = 0.5.
    EXPECT_NEAR(_input.Vertical(), 0.5f, 1e-4f);
    EXPECT_FALSE(Shown(stick));
    Touch(0, down + hf::Vec2(0, 75), hf::TouchPhase::Ended);
    Step();
    EXPECT_EQ(_input.Direction(), hf::Vec2(0));
    EXPECT_FALSE(stick.IsActive());
    Touch(1, down, hf::TouchPhase::Began);
    Step();
    EXPECT_TRUE(Shown(stick));
}

TEST_F(InputTest, NoWayOfLosingTheFingerJamsTheStick) {
    struct Case {
        const char* name;
        std::function<void(InputTest&, hf::SceneObject& display)> release;
    };
    const Case cases[] = {
        {"focus lost", [](InputTest& t, hf::SceneObject&) { t.Touches().NotifyFocusLost(); }},
        {"display hidden by a level-up",
         [](InputTest&, hf::SceneObject& display) { display.SetActive(false); }},
        {"display destroyed", [](InputTest&, hf::SceneObject& display) { display.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hf::SceneObject& display = MakeCanvas();
        FloatingJoystick& stick = MakeStick(display);
        // The last case destroys the stick, so `stick` may be used only while this reference still
        // holds it.
        hf::Ref<FloatingJoystick> ref(&stick);
        // Every pass makes a new stick, so the service has to be given it again.
        _input.SetInputDevice(&stick);
        _input.Enable();
        Touch(0, {300, 600}, hf::TouchPhase::Began);
        Touch(0, {300, 900}, hf::TouchPhase::Moved);
        Step();
        // The finger is 300 above its start, twice the radius, so the reading is held at 1.
        EXPECT_GT(_input.Vertical(), 0.9f);
        c.release(*this, display);
        Step();
        // The steering must be gone before any lift arrives.
        EXPECT_EQ(_input.Direction(), hf::Vec2(0));
        if (ref) {
            EXPECT_FALSE(stick.IsActive());
            EXPECT_FALSE(Shown(stick));
        } else {
            EXPECT_FALSE(_input.IsActive());
        }
        // The lift of the lost finger arrives late and must not disturb the stick.
        Touch(0, {300, 900}, hf::TouchPhase::Ended);
        Step();
        if (ref) {
            // The display comes back and the next touch steers at once.
            display.SetActive(true);
            // Another finger id is used, so a stick still holding finger 0 would ignore it and
            // fail here.
            Touch(1, {500, 500}, hf::TouchPhase::Began);
            Touch(1, {500, 650}, hf::TouchPhase::Moved);
            Step();
            EXPECT_TRUE(stick.IsActive());
            EXPECT_NEAR(_input.Vertical(), 1, 1e-4f);
            Touch(1, {500, 650}, hf::TouchPhase::Ended);
            Step();
            // Removes the surviving display so that the next pass has only its own stick; the step
            // below completes the removal.
            display.Destroy();
        }
        Step();
    }
}

}  // namespace
}  // namespace hive::test
