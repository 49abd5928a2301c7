/*
 * Runs the level's camera rig, built from its real template, through following, blending and
 * cutting, and compares its pose and field of view with worked-out values after stepping frames.
 * The fixture hands the rig to a camera service and counts each blend end that the controller
 * reports. Tests choose a view with SetGameCamera or SetCutSceneCamera, and the rig takes its new
 * pose during the next Step(). The last two tests cover the service's handling of missing rigs and
 * the offset that leans toward a mover's direction.
 */
#include <gtest/gtest.h>

#include "engine/EngineContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/GameTestSupport.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraAccentConfig.h"
#include "game/level/camera/CameraOffsetStrategy.h"
#include "game/level/camera/CameraService.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/camera/RigidbodyCameraFollow.h"

namespace hive::test {
namespace {

// Added to the followed object's position in world axes: with the player at (3, 0, 5) the rig
// belongs at (23, 28, -15).
const hf::Vec3 GameplayOffset{20, 28, -20};

/// The level's rig from its template, handed to the camera service, and a player to follow.
class CameraRigTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        hf::AddEngineModules(Rt());
        hf::SceneObject& rig = hf::Instantiate(Assets().LoadTemplate("Prefabs/CameraRig"));
        _service.SetCamera(rig.GetComponent<AreaCamera>());
        // Must follow SetCamera, since Rig() reaches the controller through the service.
        Rig().CameraLerpEnded().Connect([this] { ++_lerpEnds; });
        _player = &Rt().CreateObject("Player");
        _player->SetPosition({3, 0, 5});
    }
    // Valid only while the service holds a live rig; once the rig is destroyed and a frame has
    // passed, Camera() returns null and this must not be called.
    GameCameraController& Rig() { return _service.Camera()->GameCameraController(); }
    hf::SceneObject& RigObject() { return Rig().Object(); }
    float Fov() { return _service.Camera()->Camera().FieldOfView(); }
    static float Apart(hf::Vec3 a, hf::Vec3 b) { return glm::length(a - b); }
    static float Apart(hf::Quat a, hf::Quat b) { return hf::AngleBetween(a, b); }
    /// Frames of 1/60 s until the next blend ends, at most `limit`.
    int FramesUntilLerpEnds(int limit) {
        // Measured against the count on entry, so earlier blends do not matter. A timeout returns
        // -1, which fails the lower bounds the callers check.
        int ends = _lerpEnds;
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (_lerpEnds != ends) return frames;
        }
        return -1;
    }
    // Builds a shot whose camera belongs at the target plus the offset: a target at (5, 0, 5) is
    // filmed from (5, 30, -5). Each call makes its own target object.
    CameraAccentConfig Accent(hf::Vec3 at, float moveTime) {
        hf::SceneObject& point = Rt().CreateObject("Point");
        point.SetPosition(at);
        CameraAccentConfig accent;
        accent.Target = &point;
        accent.Offset = {0, 30, -10};
        accent.Rotation = {70, 0, 0};
        accent.FieldOfView = 25;
        accent.MoveToTargetTime = moveTime;
        return accent;
    }

    CameraService _service;
    hf::SceneObject* _player = nullptr;
    int _lerpEnds = 0;
};

TEST_F(CameraRigTest, TheGameplayViewFollowsThePlayerFromItsFixedOffset) {
    Rig().SetGameCamera(_player, 0);
    Step();
    EXPECT_LT(Apart(RigObject().Position(), _player->Position() + GameplayOffset), 1e-4f);
    EXPECT_LT(Apart(RigObject().Rotation(), hf::QuatFromEuler({45, -45, 0})), 1e-2f);
    EXPECT_FLOAT_EQ(Fov(), 40);
    _player->SetPosition({-4, 0, 9});
    _player->SetEulerAngles({0, 120, 0});  // the view keeps its angles whatever way the player turns
    Step();
    EXPECT_LT(Apart(RigObject().Position(), hf::Vec3(-4, 0, 9) + GameplayOffset), 1e-4f);
    EXPECT_LT(Apart(RigObject().Rotation(), hf::QuatFromEuler({45, -45, 0})), 1e-2f);
    // Already on the gameplay view: only the target changes, with no blend.
    hf::SceneObject& other = Rt().CreateObject("Other");
    other.SetPosition({10, 0, 0});
    Rig().SetGameCamera(&other, 1);
    EXPECT_FALSE(Rig().IsBlending());
    Step();
    EXPECT_LT(Apart(RigObject().Position(), hf::Vec3(10, 0, 0) + GameplayOffset), 1e-4f);
    // Neither the first switch with a time of 0 nor the change of target counts as a blend, even
    // though the second call asked for 1 s.
    EXPECT_EQ(_lerpEnds, 0);
}

TEST_F(CameraRigTest, AMissingPlayerIsRefusedAfterTheSwitch) {
    try {
        Rig().SetGameCamera(nullptr, 0);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentNullError& e) {
        EXPECT_EQ(std::string(e.what()), "target");
    }
    // The view was already switched when the error was thrown, so it is current and active without
    // a target, and the Step() below has to cope with that.
    ASSERT_NE(Rig().CurrentView(), nullptr);
    EXPECT_TRUE(Rig().CurrentView()->IsActive());
    Step();
}

TEST_F(CameraRigTest, BlendsRunInRealTimeWhileTheGameIsFrozen) {
    Rig().SetGameCamera(_player, 0);
    Step();
    // Stops game time; a blend driven by scaled time would never move from here on.
    Rt().SetTimeScale(0);
    CameraAccentConfig accent = Accent({-20, 0, 30}, 0.5f);
    hf::Vec3 shot = hf::Vec3(-20, 0, 30) + accent.Offset;
    hf::Vec3 start = RigObject().Position();
    Rig().SetCutSceneCamera(accent);
    // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s move.
    Step(15);
    // Halfway there, and the field of view on its way from 40 to 25.
    EXPECT_GT(Apart(RigObject().Position(), start), 5);
    EXPECT_GT(Apart(RigObject().Position(), shot), 5);
    EXPECT_GT(Fov(), 25);
    EXPECT_LT(Fov(), 40);
    int frames = FramesUntilLerpEnds(60);
    // 0.5 s is 30 frames; the 15 already stepped are added back, and up to three extra frames are
    // allowed.
    EXPECT_GE(15 + frames, 30);
    EXPECT_LE(15 + frames, 33);
    EXPECT_LT(Apart(RigObject().Position(), shot), 1e-3f);
    EXPECT_LT(Apart(RigObject().Rotation(), hf::QuatFromEuler({70, 0, 0})), 1e-2f);
    EXPECT_FLOAT_EQ(Fov(), 25);

    // Back to the player over a second of real time, ending on where the player is then.
    Rig().SetGameCamera(_player, 1);
    // Moved after the blend has begun, so ending at the offset from the origin proves that the
    // goal is read live and not fixed at the start.
    _player->SetPosition({0, 0, 0});
    frames = FramesUntilLerpEnds(120);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    EXPECT_EQ(_lerpEnds, 2);
    EXPECT_LT(Apart(RigObject().Position(), GameplayOffset), 1e-3f);
    EXPECT_FLOAT_EQ(Fov(), 40);
    // Half a second more, to show that a finished blend reports its end once.
    Step(30);
    EXPECT_EQ(_lerpEnds, 2);
}

TEST_F(CameraRigTest, ShotsWithoutAMoveTimeCutAtOnce) {
    Rig().SetGameCamera(_player, 0);
    Step();
    CameraAccentConfig first = Accent({5, 0, 5}, 0);
    CameraAccentConfig second = Accent({-5, 0, -5}, 0);
    second.Rotation = {80, 90, 0};
    Rig().SetCutSceneCamera(first);
    Step();
    EXPECT_LT(Apart(RigObject().Position(), first.FramedPosition()), 1e-4f);
    EXPECT_FLOAT_EQ(Fov(), 25);
    // Going from the gameplay view to a shot with no move time is a plain cut, so no blend end is
    // reported.
    EXPECT_EQ(_lerpEnds, 0);
    // A later shot first shows the one before it, and ends its blend within the frame.
    Rig().SetCutSceneCamera(second);
    Step();
    EXPECT_EQ(_lerpEnds, 1);
    EXPECT_LT(Apart(RigObject().Position(), first.FramedPosition()), 1e-4f);
    Step();
    EXPECT_LT(Apart(RigObject().Position(), second.FramedPosition()), 1e-4f);
    EXPECT_LT(Apart(RigObject().Rotation(), hf::QuatFromEuler({80, 90, 0})), 1e-2f);
    EXPECT_EQ(_lerpEnds, 1);
}

TEST_F(CameraRigTest, ANewShotDuringABlendStartsFromTheShotItWasHeadingFor) {
    Rig().SetGameCamera(_player, 0);
    Step();
    CameraAccentConfig a = Accent({0, 0, 0}, 0);
    CameraAccentConfig b = Accent({40, 0, 0}, 1);
    CameraAccentConfig c = Accent({40, 0, 40}, 1);
    Rig().SetCutSceneCamera(a);
    Step();
    Rig().SetCutSceneCamera(b);
    Step(30);
    float halfway = RigObject().Position().x;
    // The shots film from x = 0 and x = 40, and 30 frames are half of the 1 s move. The wide
    // bounds only rule out a camera that never left or has already arrived.
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 35);
    Rig().SetCutSceneCamera(c);
    Step();
    // The rig jumps to where b would have ended instead of going on from the halfway point.
    EXPECT_LT(Apart(RigObject().Position(), b.FramedPosition()), 1e-4f);
    int frames = FramesUntilLerpEnds(120);
    // One of the 60 frames was already spent in the Step() above, hence 59.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(_lerpEnds, 1);  // the blend toward b was dropped without an end
    EXPECT_LT(Apart(RigObject().Position(), c.FramedPosition()), 1e-3f);
}

TEST_F(CameraRigTest, TheViewFollowsABodyWhereItIsDrawn) {
    hf::Physics& physics = hf::AddPhysics(Rt());
    auto& body = _player->AddComponent<hf::SphereCollider>();
    body.SetRadius(0.5f);
    auto& rb = _player->AddComponent<hf::Rigidbody>();
    rb.SetUseGravity(false);
    Rig().SetGameCamera(_player, 0);
    Step();
    rb.SetVelocity({6, 0, 0});
    bool differs = false;
    // At 6 units a second the body covers 0.1 units a frame, so following the wrong one of its two
    // positions would exceed the tolerance of 1e-4.
    for (int i = 0; i < 12; ++i) {
        Step();
        hf::Vec3 drawn = physics.InterpolatedPose(*_player).position;
        EXPECT_LT(Apart(RigObject().Position(), drawn + GameplayOffset), 1e-4f);
        differs = differs || Apart(drawn, _player->Position()) > 1e-3f;
    }
    // Guards the test itself: if the drawn and the simulated position never differed, the loop
    // would also pass for a rig that follows the simulated one.
    EXPECT_TRUE(differs);
}

TEST_F(CameraRigTest, TheServiceRefusesAMissingRigAndForgetsADeadOne) {
    AreaCamera* area = _service.Camera();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(&area->Camera(), RigObject().GetComponent<hf::Camera>());
    EXPECT_THROW(_service.SetCamera(nullptr), hf::ArgumentNullError);
    RigObject().Destroy();
    try {
        // The pointer is not null and no frame has passed, yet a destroyed rig is refused with the
        // same error as a null one.
        _service.SetCamera(area);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentNullError& e) {
        EXPECT_EQ(std::string(e.what()), "camera");
    }
    Step();
    EXPECT_EQ(_service.Camera(), nullptr);
}

TEST_F(CameraRigTest, TheMoverOffsetLeansAheadSmoothlyAndNoFurtherThanThreeUnits) {
    Mover& mover = Rt().CreateObject("Mover").AddComponent<Mover>();
    mover.SetMoveDirection({2, 0, 0});
    // Setting a direction on this plain Mover also shifts its object by that amount, while its
    // magnitude stays 0.
    EXPECT_EQ(mover.Object().Position(), hf::Vec3(2, 0, 0));
    EXPECT_EQ(mover.GetMoveDirection(), hf::Vec3(2, 0, 0));
    EXPECT_EQ(mover.GetMagnitude(), 0);
    MoverCameraOffsetStrategy lean(mover);
    EXPECT_NEAR(lean.GetOffset().x, 0.05f, 1e-6f);  // a twentieth of the way to 2 × 0.5
    mover.SetMoveDirection({0, 0, 100});
    hf::Vec3 offset{0};
    // Half of 100 would be 50, so the limit of 3 decides. At a twentieth of the gap per call, 400
    // calls leave about a billionth of it, which also wears off the earlier lean along x.
    for (int i = 0; i < 400; ++i) offset = lean.GetOffset();
    EXPECT_NEAR(offset.z, 3, 1e-3f);
    EXPECT_NEAR(offset.x, 0, 1e-3f);
    EXPECT_EQ(NullCameraOffsetStrategy().GetOffset(), hf::Vec3(0));
}

}  // namespace
}  // namespace hive::test
