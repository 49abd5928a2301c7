/*
 * Steps a runtime by hand and checks the components that move a figure towards a target, relay
 * physics contacts or animate a scale. Each test builds its own objects, links what a template
 * would otherwise link, then alternates state changes with steps, since followers and observers do
 * their work while the runtime steps. Results are read from positions, from the agent's
 * destination, or from a journal of relayed events whose exact content and order are compared.
 */
#include <gtest/gtest.h>

#include "engine/EngineContent.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/characters/CollisionObserver.h"
#include "game/level/characters/DummyFollow.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/characters/TweenTester.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

// Physics is not part of this set-up; the two observer tests add it themselves before creating
// colliders.
class FollowersTest : public hf::test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        hf::AddEngineModules(Rt());
    }
    /// Sets a described reference field, as a template does.
    template <class T, class C>
    static void SetField(C& component, const char* key, T* target) {
        // Describe hands out pointers to the component's own members, so the write below lands in
        // the component itself. The key must exist, as the result of Find is dereferenced
        // unchecked, and T must be the type the field's Ref holds.
        hf::Fields fields;
        component.Describe(fields);
        *static_cast<hf::Ref<T>*>(fields.Find(key)->value) = target;
    }
};

TEST_F(FollowersTest, TheAgentHeadsForTheTargetOnlyWhileActiveAndNotHalted) {
    hf::SceneObject& enemy = Rt().CreateObject("Enemy");
    auto& agent = enemy.AddComponent<hf::NavMeshAgent>();
    auto& follow = enemy.AddComponent<AgentFollow>();
    SetField(follow, "_agent", &agent);
    hf::SceneObject& player = Rt().CreateObject("Player");
    player.SetPosition({5, 0, 0});
    follow.SetTarget(&player);
    Step();
    EXPECT_EQ(agent.Destination(), hf::Vec3(0));  // not active yet
    follow.Activate();
    Step();
    EXPECT_EQ(agent.Destination(), hf::Vec3(5, 0, 0));
    follow.Stop();
    // The target moves while the agent is halted, so a destination still at (5, 0, 0) shows that
    // following paused too. After Play one step is enough to pick up (7, 0, 2).
    player.SetPosition({7, 0, 2});
    Step();
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_EQ(agent.Destination(), hf::Vec3(5, 0, 0));
    follow.Play();
    Step();
    EXPECT_EQ(agent.Destination(), hf::Vec3(7, 0, 2));
    follow.DeActivate();
    player.SetPosition({1, 0, 1});
    Step();
    EXPECT_EQ(agent.Destination(), hf::Vec3(7, 0, 2));
    // A target that is gone leaves the agent where it was heading.
    follow.Activate();
    // No step runs between Activate and Destroy, so the follower has no chance to pick up (1, 0,
    // 1) and the old destination must survive.
    player.Destroy();
    Step(2);
    EXPECT_EQ(agent.Destination(), hf::Vec3(7, 0, 2));
}

TEST_F(FollowersTest, AgentSpeedsAndSwitches) {
    hf::SceneObject& enemy = Rt().CreateObject("Enemy");
    auto& agent = enemy.AddComponent<hf::NavMeshAgent>();
    auto& follow = enemy.AddComponent<AgentFollow>();
    SetField(follow, "_agent", &agent);
    follow.SetDefaultSpeed(3);
    EXPECT_EQ(follow.DefaultSpeed(), 3);
    EXPECT_EQ(agent.Speed(), 3);
    // Zero is the lowest speed accepted. The refused -1 must leave the agent at that zero.
    follow.SetSpeed(0);
    EXPECT_EQ(agent.Speed(), 0);
    try {
        follow.SetSpeed(-1);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(std::string(e.what()), "speed: can't be less 0");
    }
    EXPECT_EQ(agent.Speed(), 0);
    follow.Disable();
    EXPECT_FALSE(agent.Enabled());
    follow.Enable();
    EXPECT_TRUE(agent.Enabled());
}

TEST_F(FollowersTest, TheStraightFollowerStepsAtItsSpeedAndLandsOnTheTarget) {
    hf::SceneObject& drone = Rt().CreateObject("Drone");
    auto& follow = drone.AddComponent<DummyFollow>();
    Step(3, 0.5);
    EXPECT_EQ(drone.Position(), hf::Vec3(0));  // no target: it stays
    hf::SceneObject& target = Rt().CreateObject("Target");
    target.SetPosition({3, 0, 4});
    follow.SetTarget(&target);
    Step(1, 0.25);  // 4 m/s for a quarter of a second: 1 of the 5 metres
    // The target is 5 m away, so one metre along (3, 0, 4) is (0.6, 0, 0.8).
    EXPECT_NEAR(glm::length(drone.Position() - hf::Vec3(0.6f, 0, 0.8f)), 0, 1e-5f);
    // Three steps of 1.2 m cover 3.6 of the 4 m left, and the fourth has to stop on the target
    // instead of passing it, hence the exact comparison.
    Step(4, 0.3);  // the last 0.4 m is shorter than a step
    EXPECT_EQ(drone.Position(), target.Position());
    Rt().SetTimeScale(0);
    target.SetPosition({0, 0, 0});
    Step(1, 0.25);
    EXPECT_EQ(drone.Position(), hf::Vec3(3, 0, 4));  // scaled time
}

TEST_F(FollowersTest, TheTriggerObserverRelaysEntersAndExits) {
    hf::AddPhysics(Rt());
    hf::SceneObject& sensor = Rt().CreateObject("Sensor");
    auto& sphere = sensor.AddComponent<hf::SphereCollider>();
    sphere.SetRadius(2);
    sphere.SetTrigger(true);
    auto& observer = sensor.AddComponent<TriggerObserver>();
    std::vector<std::string> journal;
    observer.TriggerEnter().Connect(
        [&](hf::Collider& c) { journal.push_back("enter " + c.Object().Name()); });
    observer.TriggerExit().Connect([&](hf::Collider& c) { journal.push_back("exit " + c.Object().Name()); });
    hf::SceneObject& crate = Rt().CreateObject("Crate");
    // One metre from the centre of a sphere of radius 2, so the crate overlaps the sensor from the
    // start.
    crate.SetPosition({1, 0, 0});
    auto& box = crate.AddComponent<hf::BoxCollider>();
    Step(2);
    // The crate stays where it is: switching its collider off has to count as an exit.
    box.SetEnabled(false);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Crate", "exit Crate"}));
}

TEST_F(FollowersTest, TheCollisionObserverRelaysTheCollisionsOfItsBody) {
    hf::AddPhysics(Rt());
    hf::SceneObject& ground = Rt().CreateObject("Ground");
    // A floor one metre thick centred at -0.5 has its top at y = 0.
    ground.SetPosition({0, -0.5f, 0});
    auto& floor = ground.AddComponent<hf::BoxCollider>();
    floor.SetSize({40, 1, 40});
    hf::SceneObject& crate = Rt().CreateObject("Crate");
    crate.SetPosition({0, 2, 0});
    crate.AddComponent<hf::BoxCollider>();
    crate.AddComponent<hf::Rigidbody>();
    auto& observer = crate.AddComponent<CollisionObserver>();
    std::vector<std::string> journal;
    // The collision carries the other side's collider, so the crate's observer writes "Ground".
    observer.ColliderEnter().Connect(
        [&](const hf::Collision& c) { journal.push_back("enter " + c.collider->Object().Name()); });
    observer.ColliderExit().Connect(
        [&](const hf::Collision& c) { journal.push_back("exit " + c.collider->Object().Name()); });
    // Long enough to fall and settle. A bounce that broke contact would add an exit and a second
    // enter to the journal.
    Step(120);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Ground"}));
    floor.SetEnabled(false);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Ground", "exit Ground"}));
}

TEST_F(FollowersTest, TheTweenTesterPunchesItsScaleOnceItStartsAndSettlesBack) {
    hf::SceneObject& dummy = Rt().CreateObject("Dummy");
    dummy.AddComponent<TweenTester>();
    // After 0.6 s the punch must still be under way; three more seconds must bring the scale back
    // to exactly 1.
    Step(6, 0.1);
    EXPECT_NE(dummy.LocalScale(), hf::Vec3(1));
    Step(30, 0.1);
    EXPECT_EQ(dummy.LocalScale(), hf::Vec3(1));
}

}  // namespace
}  // namespace hive::test
