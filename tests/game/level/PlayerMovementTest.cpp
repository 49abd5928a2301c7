/*
 * Checks how a stick held by the test becomes motion of the player's body: direction from the
 * camera, speed, stopping, holding at the start and the measured run speed. A test sets the stick,
 * lets frames pass with Step and then compares positions, velocities or the controller's state.
 * Frames come at 60 a second and physics steps every 0.02 s, so a test waits several frames before
 * it measures. A full throw settles at 6 units a second, and most of the limits below follow from
 * that.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerMoveController.h"
#include "game/level/player/RigidbodyMover.h"
#include "game/level/player/RigidbodyMoverSpeedTracker.h"

namespace hive::test {
namespace {

class PlayerMovementTest : public PlayerTest {
protected:
    // Goes through the control hub, the same object that FullDeactivate is called on, so tests see
    // the controller that the hub switches off.
    PlayerMoveController& Controller(Player& p) { return p.ControlHub().PlayerMoveController(); }
    /// The body's speed on the ground; gravity and the ground's contact leave a hair of vertical speed.
    float FlatSpeed(Player& p) {
        hf::Vec3 v = Controller(p).Mover().RB().Velocity();
        return glm::length(hf::Vec2(v.x, v.z));
    }
};

TEST_F(PlayerMovementTest, TheStickMovesThePlayerAlongTheCameraOnTheGround) {
    struct Case {
        float cameraYaw;
        hf::Vec2 stick;
        hf::Vec3 expected;  // the direction of travel on the ground
    };
    // Yaw turns the stick on the ground and the camera's downward tilt must not count. At yaw 90
    // the camera looks along +x, so "up" runs to +x and "left" to +z. At -45 its right side points
    // to (0.7071, 0, 0.7071).
    for (Case c : {Case{0, {0, 1}, {0, 0, 1}}, Case{90, {0, 1}, {1, 0, 0}},
                   Case{-45, {1, 0}, {0.7071f, 0, 0.7071f}}, Case{90, {-1, 0}, {0, 0, 1}}}) {
        SCOPED_TRACE(testing::Message()
                     << "camera yaw " << c.cameraYaw << ", stick " << c.stick.x << "," << c.stick.y);
        SetCameraYaw(c.cameraYaw);
        Player& player = MakePlayer({0, 0, 0});
        _stick.direction = c.stick;
        Step(30);  // half a second to turn and get going
        // Measured only after the start-up, so the turn and the acceleration do not shorten the
        // distance.
        hf::Vec3 start = player.Object().Position();
        Step(60);
        hf::Vec3 travel = player.Object().Position() - start;
        travel.y = 0;
        // 300 per physics step of 0.02 s is 6 units a second.
        EXPECT_NEAR(glm::length(travel), 6.f, 0.35f);
        EXPECT_GT(glm::dot(hf::Normalized(travel), c.expected), 0.995f);
        EXPECT_GT(glm::dot(player.Object().Forward(), c.expected), 0.99f) << "the body faces where it runs";
        // The stick is released and the player destroyed, then one frame passes, so the next case
        // begins with a player that stands still and is alone.
        _stick.direction = {0, 0};
        player.Object().Destroy();
        Step();
    }
}

TEST_F(PlayerMovementTest, TheDirectionReachesFullLengthAtTheThresholdOfTheThrow) {
    Player& player = MakePlayer();
    // The threshold is 0.15: a throw of 0.075 gives 0.075 / 0.15 = 0.5, and longer throws stay at
    // 1. A third of a second lets the smoothed direction settle.
    for (auto [throwLength, expected] : {std::pair{0.075f, 0.5f}, {0.15f, 1.f}, {0.6f, 1.f}}) {
        _stick.direction = {0, throwLength};
        Step(20);
        EXPECT_NEAR(glm::length(Controller(player).CurrentDirection()), expected, 1e-3f) << throwLength;
        EXPECT_TRUE(Controller(player).IsMove());
    }
}

TEST_F(PlayerMovementTest, AReleasedStickStopsTheBodyAndKeepsItsHeading) {
    SetCameraYaw(90);
    Player& player = MakePlayer();
    _stick.direction = {0, 1};
    Step(40);
    auto& mover = Controller(player).Mover();
    // Taken while the body still runs. A direction inside the dead zone must not give a new
    // heading, or the player would snap round on every release.
    hf::Quat heading = mover.TargetRotation();
    EXPECT_GT(mover.GetMagnitude(), 5.5f);
    _stick.direction = {0, 0};
    // The direction decays at 42 per second: a few steps bring it inside the dead zone.
    Step(6);
    EXPECT_LE(glm::length(Controller(player).CurrentDirection()), RigidbodyMover::DeadZone);
    EXPECT_LT(FlatSpeed(player), 1e-3f);
    EXPECT_LT(hf::AngleBetween(mover.TargetRotation(), heading), 1e-3f);
    hf::Vec3 at = player.Object().Position();
    Step(30);
    EXPECT_LT(hf::FlatDistance(player.Object().Position(), at), 1e-3f);
}

TEST_F(PlayerMovementTest, AnInactiveInputKeepsTheLastDirectionUntilTheMoverIsStopped) {
    Player& player = MakePlayer();
    _stick.direction = {0, 1};
    Step(20);
    // The stick is let go only after the input is off, and no frame runs in between, so the
    // release is never read and the last direction stands.
    _input.Disable();
    _stick.direction = {0, 0};
    Step(20);
    EXPECT_GT(Controller(player).Mover().GetMagnitude(), 5.5f) << "a running player keeps running";
    // Only this ends the run: it stops the mover and also turns off the controller and the trigger
    // control.
    player.ControlHub().FullDeactivate();
    Step(2);
    EXPECT_LT(FlatSpeed(player), 1e-3f);
    EXPECT_FALSE(Controller(player).IsActive());
    EXPECT_FALSE(player.ControlHub().IsTriggerControl());
}

TEST_F(PlayerMovementTest, TheStartPositionHoldsForAQuarterSecondOfGameTime) {
    Player& player = MakePlayer({3, 0, 3});
    _stick.direction = {0, 1};
    // The stick is already pushed when the hold begins, so any drift in the next 15 frames would
    // be movement that got past the hold.
    player.SetStartPosition({3, 0, 3});
    for (int frame = 0; frame < 15; ++frame) {  // 0.25 s
        Step();
        EXPECT_LT(hf::FlatDistance(player.Object().Position(), {3, 0, 3}), 1e-4f) << frame;
    }
    // A third of a second at 6 units a second is 2 units at most; asking for 1 leaves room for
    // turning and speeding up.
    Step(20);
    EXPECT_GT(hf::FlatDistance(player.Object().Position(), {3, 0, 3}), 1.f);
}

TEST_F(PlayerMovementTest, TheRotationSpeedRefusesANegativeValue) {
    Player& player = MakePlayer();
    auto& mover = Controller(player).Mover();
    // A known value is set first, to show that the refused call leaves it as it was.
    mover.SetRotationSpeed(8);
    EXPECT_EQ(MessageOf<hf::ArgumentOutOfRangeError>([&] { mover.SetRotationSpeed(-1); }),
              "speed: can't be less 0");
    EXPECT_FLOAT_EQ(mover.RotationSpeed(), 8);
}

TEST_F(PlayerMovementTest, TheRunSpeedIsTheBodysWhileSteeredAndKeepsStillWhileTimeStands) {
    Player& player = MakePlayer();
    auto* tracker = player.Object().GetComponent<RigidbodyMoverSpeedTracker>();
    _stick.direction = {0, 1};
    Step(30);
    EXPECT_NEAR(tracker->Speed(), 6.f, 0.05f);
    // Stopped: the measured speed of a player who stands.
    player.ControlHub().FullDeactivate();
    Step(3);
    EXPECT_NEAR(tracker->Speed(), 0.f, 0.05f);
    // A plain tracker keeps its last speed while the time scale is 0.
    hf::SceneObject& walker = Rt().CreateObject("Walker");
    auto& plain = walker.AddComponent<SpeedTracker>();
    // This frame gives the tracker a first position to measure from. The move of 1 unit in the
    // next frame of 1/60 s is about 60 units a second, well above the 30 asked for.
    Step();
    walker.SetPosition({1, 0, 0});
    Step();
    float moving = plain.Speed();
    EXPECT_GT(moving, 30.f);
    Rt().GetTime().timeScale = 0;
    // The object jumps 4 units while no game time passes. A distance over zero time has no speed,
    // so the old value must stay.
    walker.SetPosition({5, 0, 0});
    Step(3);
    EXPECT_FLOAT_EQ(plain.Speed(), moving);
}

}  // namespace
}  // namespace hive::test
