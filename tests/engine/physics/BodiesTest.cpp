/*
 * Checks how rigid bodies fall, push, spin, teleport and are drawn between physics steps. The
 * tests build boxes, give some of them a dynamic or kinematic body, step frames and then read
 * transforms, interpolated poses or the journal of contacts. Only colliders passed to Listen() are
 * expected to write to that journal, and tests that run several cases clear it and destroy their
 * objects between them. Physics advances in steps of 0.02 s while frames last 1/60 s, which many
 * of the expected figures rest on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

namespace hf::test {
namespace {

using Lines = std::vector<std::string>;

class BodiesTest : public PhysicsTest {
protected:
    void Ground() { Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer::Ground); }
};

TEST_F(BodiesTest, DynamicBodiesFallAndLandWhileKinematicOnesStay) {
    Ground();
    auto& falling = Box("Falling", {0, 3, 0}, {1, 1, 1}, layer::Default);
    Body(falling);
    Listen(falling);
    auto& held = Box("Held", {5, 3, 0}, {1, 1, 1}, layer::Default);
    Body(held, true);
    Step(120);
    EXPECT_NEAR(falling.Object().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(held.Object().Position().y, 3.f, 1e-5f);
    // Falling is the only listener, and a contact that lasts is journalled once, not again at each
    // step.
    EXPECT_EQ(Journal(), (Lines{"Falling hit Ground"}));
}

TEST_F(BodiesTest, KinematicBodiesPushWhatTheyMeetButEnemiesNeverShoveThePlayer) {
    Ground();
    struct Case {
        int pusherLayer, pushedLayer;
        bool pushed;
    };
    for (Case c :
         {Case{layer::Default, layer::Default, true}, Case{layer::Enemies, layer::PlayerBody, false}}) {
        SCOPED_TRACE(c.pusherLayer);
        auto& pushed = Box("Pushed", {0, 0.5f, 0}, {1, 1, 1}, c.pushedLayer);
        // Without rotation the box slides rather than tips, so its x alone tells whether it was
        // pushed.
        Body(pushed).SetFreezeRotation(true);
        auto& pusher = Box("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, c.pusherLayer);
        Body(pusher, true);
        // Sixty moves of 0.05 take the pusher from x = -2 to 1. The faces meet when it is at -1,
        // so a pushed box ends near 2, while one that is not pushed stays near 0 and the pusher
        // passes into it.
        for (int i = 0; i < 60; ++i) {
            pusher.Object().SetPosition(pusher.Object().Position() + Vec3(0.05f, 0, 0));
            Step();
        }
        EXPECT_EQ(pushed.Object().Position().x > 0.5f, c.pushed) << pushed.Object().Position().x;
        Rt().DestroyImmediate(pushed.Object());
        Rt().DestroyImmediate(pusher.Object());
    }
}

TEST_F(BodiesTest, AKinematicBodyMeetsADynamicBodyAtRestWhateverCameFirst) {
    // A body at rest never looks for new pairs itself: the kinematic one that comes must find it, also
    // when the resting body became dynamic or moved to a layer that meets it, and whichever of the two
    // was made first. Layers that do not meet stay apart.
    enum class Order { PusherFirst, RestingFirst, MadeDynamic, ChangedLayer, NotMeeting };
    for (Order order : {Order::PusherFirst, Order::RestingFirst, Order::MadeDynamic, Order::ChangedLayer,
                        Order::NotMeeting}) {
        SCOPED_TRACE(static_cast<int>(order));
        auto makePusher = [&]() -> BoxCollider& {
            auto& pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, layer::Default);
            Body(pusher, true);
            return pusher;
        };
        BoxCollider* pusher = order == Order::RestingFirst ? nullptr : &makePusher();
        Step(5);
        int restingLayer =
            order == Order::ChangedLayer || order == Order::NotMeeting ? layer::Pickables : layer::Default;
        auto& resting = Box("Resting", {0, 0.5f, 0}, {1, 1, 1}, restingLayer);
        // The last argument leaves gravity off, so the box floats at rest with no ground below.
        // For MadeDynamic it starts out kinematic and is released only after the 30 frames that
        // follow.
        Rigidbody& body = Body(resting, order == Order::MadeDynamic, false);
        body.SetFreezeRotation(true);
        Listen(resting);
        Step(30);
        if (order == Order::MadeDynamic) body.SetKinematic(false);
        if (order == Order::ChangedLayer) resting.Object().SetLayer(layer::Default);
        if (!pusher) pusher = &makePusher();
        Step(30);
        // Drops whatever the steps so far and the previous case wrote, so that only contacts from
        // the push count.
        Journal().clear();
        for (int i = 0; i < 60; ++i) {
            pusher->Object().SetPosition(pusher->Object().Position() + Vec3(0.05f, 0, 0));
            Step();
        }
        if (order == Order::NotMeeting) {
            EXPECT_EQ(Journal(), Lines{});
        } else {
            ASSERT_FALSE(Journal().empty());
            EXPECT_EQ(Journal()[0], "Resting hit Pusher");
        }
        Rt().DestroyImmediate(resting.Object());
        Rt().DestroyImmediate(pusher->Object());
    }
}

TEST_F(BodiesTest, AColliderWithoutABodyMovedOntoBodiesAtRestMeetsEachOfThem) {
    // An enemy's hull is moved by its transform alone; bodies at rest never look for it, so its own move
    // must find them, one or two at once, among the other hulls that it passes.
    for (int resting : {1, 2}) {
        SCOPED_TRACE(resting);
        Journal().clear();
        std::vector<SceneObject*> made;
        for (int i = 0; i < resting; ++i) {
            auto& box = Box("Resting" + std::to_string(i), {0, 0.5f, i * 1.5f}, {1, 1, 1}, layer::Default);
            Body(box, false, false).SetFreezeRotation(true);
            Listen(box);
            made.push_back(&box.Object());
        }
        // The crowd stands in the hull's way around x = -1.5, clear of the resting boxes, whose
        // near faces are at -0.5. It gives the hull other colliders to overlap without adding
        // lines to the journal.
        for (int i = 0; i < 6; ++i)
            made.push_back(&Box("Crowd", {-1.5f, 0.5f, i * 0.3f}, {0.4f, 1, 0.4f}, layer::Enemies).Object());
        // Being 4 long about z = 0.75, the hull covers z from -1.25 to 2.75 and reaches the boxes
        // at z = 0 and 1.5 at the same moment.
        auto& hull = Box("Hull", {-3, 0.5f, 0.75f}, {1, 1, 4}, layer::Enemies);
        made.push_back(&hull.Object());
        Step(10);
        for (int i = 0; i < 60; ++i) {
            hull.Object().SetPosition(hull.Object().Position() + Vec3(0.05f, 0, 0));
            Step();
        }
        // Contacts made in the same step may be reported in either order; sorted, they can be
        // compared with a list built in order of name.
        std::sort(Journal().begin(), Journal().end());
        Lines hits;
        for (int i = 0; i < resting; ++i) hits.push_back("Resting" + std::to_string(i) + " hit Hull");
        EXPECT_EQ(Journal(), hits);
        for (SceneObject* o : made) Rt().DestroyImmediate(*o);
    }
}

TEST_F(BodiesTest, FrozenRotationIgnoresTorque) {
    auto& free = Box("Free", {0, 0, 0}, {1, 1, 1}, layer::Default);
    auto& frozen = Box("Frozen", {5, 0, 0}, {1, 1, 1}, layer::Default);
    Body(free, false, false);
    Body(frozen, false, false).SetFreezeRotation(true);
    Step();
    for (auto* c : {&free, &frozen})
        c->Object().GetComponent<Rigidbody>()->AddTorque({0, 2, 0}, ForceMode::Impulse);
    Step(30);
    EXPECT_GT(AngleBetween(free.Object().Rotation(), Quat(1, 0, 0, 0)), 10.f);
    EXPECT_NEAR(AngleBetween(frozen.Object().Rotation(), Quat(1, 0, 0, 0)), 0.f, 1e-3f);
}

TEST_F(BodiesTest, VelocityAndImpulsesMoveDynamicBodiesOnly) {
    auto& dynamic = Box("Dynamic", {0, 0, 0}, {1, 1, 1}, layer::Default);
    auto& kinematic = Box("Kinematic", {0, 0, 10}, {1, 1, 1}, layer::Default);
    for (auto* c : {&dynamic, &kinematic}) {
        auto& rb = Body(*c, c == &kinematic, false);
        rb.SetVelocity({2, 0, 0});
        rb.AddForce({0, 3, 0}, ForceMode::Impulse);  // mass 1: 3 m/s up
    }
    Step(60);  // 1 s: 50 steps
    EXPECT_NEAR(dynamic.Object().Position().x, 2.f, 1e-3f);
    EXPECT_NEAR(dynamic.Object().Position().y, 3.f, 1e-3f);
    EXPECT_EQ(kinematic.Object().Position(), Vec3(0, 0, 10));
}

TEST_F(BodiesTest, WritingTheTransformTeleportsABodyAndKeepsItsVelocity) {
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1}, layer::Default);
    Body(box, false, false).SetVelocity({1, 0, 0});
    Step(6);
    box.Object().SetPosition({100, 0, 0});
    Step(6);  // 0.1 s: 5 steps after the jump
    // Five steps of 0.02 s at 1 m/s add 0.1 to the 100, which shows that the jump neither stopped
    // the body nor counted as speed.
    EXPECT_NEAR(box.Object().Position().x, 100.1f, 1e-3f);
}

TEST_F(BodiesTest, ABodyAtConstantSpeedIsDrawnAdvancingEvenlyEveryFrame) {
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1}, layer::Default);
    Body(box, false, false).SetVelocity({3, 0, 0});
    // Three frames, 0.05 s, hold two physics steps, so there are two stepped poses to draw between
    // before measuring starts.
    Step(3);
    float last = World().InterpolatedPose(box.Object()).position.x;
    float lastRaw = box.Object().Position().x;
    bool unevenTransform = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        float now = World().InterpolatedPose(box.Object()).position.x;
        EXPECT_NEAR(now - last, 3.f / 60.f, 1e-4f) << "frame " << frame;
        float raw = box.Object().Position().x;
        // The body moves 0.06 in a physics step, so in one frame the transform changes by 0.06 or
        // not at all, but not by the even 0.05.
        unevenTransform |= std::abs((raw - lastRaw) - 3.f / 60.f) > 1e-3f;
        last = now;
        lastRaw = raw;
    }
    // The transform itself moves in 50 Hz steps under the 60 Hz frames.
    EXPECT_TRUE(unevenTransform);
}

TEST_F(BodiesTest, ChildrenOfABodyAreDrawnWithIt) {
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1}, layer::Default);
    Body(box, false, false).SetVelocity({3, 0, 0});
    SceneObject& child = Object("Gun", {0, 1, 0}, layer::Default, &box.Object());
    child.SetLocalPosition({0, 1, 0});
    Step(5);
    Pose body = World().InterpolatedPose(box.Object());
    Pose gun = World().InterpolatedPose(child);
    EXPECT_NEAR(glm::length(gun.position - (body.position + Vec3(0, 1, 0))), 0.f, 1e-5f);
    // Gives the check above its worth: if the drawn pose equalled the transform, that check would
    // pass without any interpolation. Five frames last 0.0833 s and four steps 0.08 s, so this
    // frame falls between two steps.
    EXPECT_NE(body.position, box.Object().Position());
}

}  // namespace
}  // namespace hf::test
