/*
 * Puts the player template through hits, heals, perk changes, level-ups, aiming and death, and
 * checks what shows on the outside. Each test makes a player with MakePlayer, then acts on it
 * through its own methods or by raising a level service's signal by hand. Time moves only when a
 * test calls Step, and 60 frames make one second of game time. The results are read back from the
 * recording fakes of the fixture, from connected signals and from the components on the player and
 * the enemies.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/animation/PlayerAnimatorController.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/PlayerAfterDamageWaiter.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/player/PlayerMoveController.h"
#include "game/level/player/PlayerTargetAimLine.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive::test {
namespace {

/// A figure on the enemies' layer that the knockback can find and push.
class PushableEnemy : public hf::Component, public IEnemy {
public:
    // The two throwing getters turn an unexpected use of them into a test failure instead of
    // handing out a made-up object.
    EnemyFreezeControl& FreezeControl() const override { throw hf::InvalidOperationError("unused"); }
    hive::Health& Health() const override { throw hf::InvalidOperationError("unused"); }
    hf::Signal<IEnemy&>& Destroyed() override { return _destroyed; }
    // Tests flip this flag after creation to get a dead figure that still has its collider and its
    // place in the scene.
    bool IsAlive() const override { return alive; }
    hf::SceneObject* Transform() const override { return &Object(); }
    bool IsBoss() const override { return false; }
    float EnemyRadius() const override { return 0.5f; }
    bool alive = true;

private:
    hf::Signal<IEnemy&> _destroyed;
};

/// A task that is active with a target until the test ends it.
class TargetTask : public LevelTask {
public:
    hf::SceneObject* Target() const override { return target; }
    // Not owned: the scene owns the object, the test only points at it. Null means that the task
    // has no target.
    hf::SceneObject* target = nullptr;
};

class PlayerDamageTest : public PlayerTest {
protected:
    // The cast is unchecked and relies on the player's template carrying a PlayerHealth. It is
    // needed for ActualMaxValue, which the tests compare with MaxValue.
    PlayerHealth& HealthOf(Player& p) { return static_cast<PlayerHealth&>(p.Health()); }
    /// How many of the model's renderers show the damaged material.
    int Damaged(Player& p) {
        // A renderer counts when its material has the damaged name or when its emission is above
        // 0.5. The two signs are joined by "or", so a renderer that shows both still counts once
        // and the result can't exceed the number of containers.
        int n = 0;
        for (auto& c : p.AfterDamageWaiter().Containers())
            if (c.Renderer()->SharedMaterial()->Name().find("PlayerDamaged") != std::string::npos ||
                c.Renderer()->SharedMaterial()->GetFloat("_Emission") > 0.5f)
                ++n;
        return n;
    }
    PushableEnemy& Enemy(hf::Vec3 at) {
        hf::SceneObject& object = Rt().CreateObject("Enemy");
        object.SetLayer(hf::layer::Enemies);
        object.SetPosition(at);
        object.AddComponent<hf::SphereCollider>().SetTrigger(true);
        auto& push = object.AddComponent<TranslateKnockBack>();
        hf::Fields fields;
        // Describe lists the component's fields by name with their addresses, which lets the test
        // fill a reference that otherwise comes from the template. The address is untyped, so the
        // type in the cast has to match the field's own type exactly.
        push.Describe(fields);
        *static_cast<hf::Ref<hf::SceneObject>*>(fields.Find("_transform")->value) = &object;
        // Added last and returned, so the caller can change alive and reach the knockback through
        // Object().
        return object.AddComponent<PushableEnemy>();
    }
};

TEST_F(PlayerDamageTest, EveryHitIsReportedAndFeltByItsSize) {
    Player& player = MakePlayer();
    std::vector<int> reported;
    _level->SoftEventsController().SomeDamaged.Connect([&](IDamageable&, int d) { reported.push_back(d); });
    // The damages sit on both sides of the haptic limits: up to 5 is light, 6 to 10 is medium, 11
    // is heavy. A hit of 0 is still reported and felt. Together they take 32, which leaves 68 of
    // the 100 hit points.
    for (int damage : {0, 5, 6, 10, 11}) HealthOf(player).ApplyDamage(damage);
    EXPECT_EQ(reported, (std::vector<int>{0, 5, 6, 10, 11}));
    EXPECT_EQ(_vibration.log, (std::vector<std::string>{"light", "light", "medium", "medium", "heavy"}));
    EXPECT_EQ(player.Health().Value(), 68);
    // Emptied so that the next comparison sees the heal's haptic alone.
    _vibration.log.clear();
    HealthOf(player).Heal(3);
    EXPECT_EQ(_vibration.log, std::vector<std::string>{"medium"});
    EXPECT_EQ(_sounds.heals, 1);
}

TEST_F(PlayerDamageTest, TheUndeadPlayerCannotBeDamagedUntilTheSpellRunsOut) {
    Player& player = MakePlayer();
    EXPECT_TRUE(player.Health().CanDamage());
    // The length is in seconds of scaled time. One second runs here, then two seconds of frames
    // with the clock stopped, then 61 more frames: 121 counted frames, just past the 120 that make
    // two seconds.
    player.UndeadControl().EnableUndead(2);
    EXPECT_FALSE(player.Health().CanDamage());
    Step(60);
    EXPECT_TRUE(player.UndeadControl().IsUndead);
    Rt().GetTime().timeScale = 0;  // a stopped clock never ends it
    Step(120);
    EXPECT_TRUE(player.UndeadControl().IsUndead);
    Rt().GetTime().timeScale = 1;
    Step(61);
    EXPECT_FALSE(player.UndeadControl().IsUndead);
    EXPECT_TRUE(player.Health().CanDamage());
    // No length: undead until told otherwise.
    player.UndeadControl().EnableUndead(0);
    // Ten seconds, far longer than the timed spell above, to show that 0 means no end and not an
    // end at once.
    Step(600);
    EXPECT_FALSE(player.Health().CanDamage());
    player.UndeadControl().DisableUndead();
    EXPECT_TRUE(player.Health().CanDamage());
}

TEST_F(PlayerDamageTest, AHitBlinksTheModelForLongerTheHarderItIs) {
    Player& player = MakePlayer();
    auto& waiter = player.AfterDamageWaiter();
    // An ASSERT, because the counts of 7 below mean "the whole model" only while there are seven
    // containers.
    ASSERT_EQ(waiter.Containers().size(), 7u);
    HealthOf(player).ApplyDamage(5);  // blinks for 1.5 s
    EXPECT_TRUE(waiter.IsBlinking());
    EXPECT_EQ(Damaged(player), 7);
    Step(60);
    EXPECT_TRUE(waiter.IsBlinking());
    // A new hit starts again with its own length: 3 s for 10 or more.
    HealthOf(player).ApplyDamage(20);
    // These 150 frames are 2.5 s after the second hit and 3.5 s after the first, so the first
    // hit's 1.5 s would have run out long ago. Another 40 frames make 190, past the 180 of the new
    // blink.
    Step(150);
    EXPECT_TRUE(waiter.IsBlinking());
    Step(40);
    EXPECT_FALSE(waiter.IsBlinking());
    EXPECT_EQ(Damaged(player), 0);
    // A hit of nothing blinks for no time and ends by the next frame.
    HealthOf(player).ApplyDamage(0);
    Step();
    EXPECT_FALSE(waiter.IsBlinking());
    EXPECT_EQ(Damaged(player), 0);
    // A killing hit does not blink, and the dead player stops.
    HealthOf(player).ApplyDamage(1000);
    EXPECT_FALSE(waiter.IsBlinking());
    EXPECT_FALSE(player.ControlHub().PlayerMoveController().IsActive());
}

TEST_F(PlayerDamageTest, TheHealthPerkMovesTheMaximumAndANewPlayerStartsWithIt) {
    Player& player = MakePlayer();
    auto& perks = _level->LevelPerkService();
    perks.AddPerk(*StaticData().ForPerkChain(PerkChainTypeID::MaxHP).AllPerks()[0]);
    // ActualMaxValue gives the maximum with the perks counted in, MaxValue the one the health
    // holds now. The test compares the two after each change.
    int raised = HealthOf(player).ActualMaxValue();
    ASSERT_GT(raised, 100);
    EXPECT_EQ(player.Health().MaxValue(), raised);
    EXPECT_EQ(player.Health().Value(), raised) << "the raise heals by as much";
    // A bonus that falls lowers the maximum and leaves the hit points.
    perks.PerkProgressData().AddPerkUpdateConfig({PerkParameterTypeID::AddMaxHealth, -0.1f});
    // The bonus goes straight into the progress data, so the test raises ParameterUpdated itself
    // to make the health take the new maximum. Afterwards the value stands above the maximum: a
    // lowered maximum does not clamp the hit points.
    int lowered = HealthOf(player).ActualMaxValue();
    perks.ParameterUpdated.Raise(PerkParameterTypeID::AddMaxHealth);
    EXPECT_EQ(player.Health().MaxValue(), lowered);
    EXPECT_EQ(player.Health().Value(), raised);
    // After a continue the new player is made and set up with the default maximum: it keeps the perk's.
    player.Object().Destroy();
    Step();
    // The default maximum is passed to Health().Init on purpose: the health has to replace it with
    // the perk's value and fill up to that.
    Player& again = MakePlayer({0, 0, 0}, StaticData().Balance().DefaultParameters.Player.MaxHealth);
    EXPECT_EQ(again.Health().MaxValue(), lowered);
    EXPECT_EQ(again.Health().Value(), lowered);
}

TEST_F(PlayerDamageTest, APerkChoicePushesTheLivingEnemiesNearbyOutward) {
    Player& player = MakePlayer({1, 0, 1});
    // Offsets from the player at (1, 0, 1): east is 4 away along x, north is 3 away along z and 1
    // up, dead is 3 away and within reach but not alive, far is 11 away and out of reach.
    auto& east = Enemy({5, 0, 1});
    auto& north = Enemy({1, 1, 4});
    auto& dead = Enemy({-2, 0, 1});
    dead.alive = false;
    auto& far = Enemy({12, 0, 1});
    Step();
    _level->LevelPerkService().Changed.Raise();
    auto pushOf = [](PushableEnemy& e) {
        return e.Object().GetComponent<TranslateKnockBack>()->PushMovement();
    };
    // The push has a length of 15 whatever the distance. For north the offset (0, 1, 3) loses its
    // height first, then is scaled to (0, 0, 15).
    EXPECT_LT(glm::length(pushOf(east) - hf::Vec3(15, 0, 0)), 1e-4f);
    EXPECT_LT(glm::length(pushOf(north) - hf::Vec3(0, 0, 15)), 1e-4f) << "the push stays on the ground";
    EXPECT_EQ(pushOf(dead), hf::Vec3(0));
    EXPECT_EQ(pushOf(far), hf::Vec3(0));
    // A cut scene's end pushes too; a player that is gone pushes nothing and disturbs no other listener.
    int others = 0;
    _level->TasksProcessor().OnCutSceneCompleted.Connect([&] { ++others; });
    player.Object().Destroy();
    // Two seconds let the push of 15 fade below the tolerance, so that a new push would stand out.
    // The player is gone during that time.
    Step(120);
    _level->TasksProcessor().OnCutSceneCompleted.Raise();
    EXPECT_EQ(others, 1);
    EXPECT_LT(glm::length(pushOf(east)), 1e-2f) << "the old push has faded and no new one came";
}

TEST_F(PlayerDamageTest, ALevelUpBurstsTheRingAndTheLineLeadsToTheTasksTarget) {
    Player& player = MakePlayer();
    auto* ring = player.Object().Find("LevelUpRing")->GetComponent<hf::ParticleSystem>();
    EXPECT_FALSE(ring->IsPlaying());
    _level->ExperienceController().LevelUp.Raise();
    EXPECT_TRUE(ring->IsPlaying());

    auto* line = player.Object().GetComponentInChildren<PlayerTargetAimLine>();
    hf::SceneObject& pivot = *player.Object().Find("AimLine/Pivot");
    EXPECT_FALSE(pivot.ActiveSelf());
    hf::SceneObject& goal = Rt().CreateObject("Goal");
    // Four units straight ahead of the line itself, not of the player's origin, so the expected
    // length is exactly 4. The tiling of 8 follows at two repeats a unit.
    goal.SetPosition(line->Object().Position() + hf::Vec3(0, 0, 4));
    TargetTask task;
    task.target = &goal;
    // The task is activated before it is announced, so whoever hears TaskActivated finds it
    // already active. The task lives on the test's stack and is completed before the test ends.
    task.ActivateTask();
    _level->TasksProcessor().TaskActivated.Raise(task);
    Step();
    EXPECT_TRUE(pivot.ActiveSelf());
    EXPECT_NEAR(pivot.LocalScale().z, 4, 1e-4f);
    EXPECT_NEAR(pivot.GetComponent<hf::MeshRenderer>()->GetFloat("_Tiling"), 8, 1e-4f);
    EXPECT_GT(glm::dot(pivot.Forward(), hf::axis::Forward), 0.999f);
    task.Complete();
    Step();
    EXPECT_FALSE(pivot.ActiveSelf());
}

TEST_F(PlayerDamageTest, TheBodyTurnsToTheAimAndTheLegsRunBackwardTheShortWayRound) {
    Player& player = MakePlayer();
    auto& driver = static_cast<PlayerAnimatorController&>(*player.AnimatorController());
    auto& animator = driver.Animator();
    struct Case {
        float playerYaw, aimYaw, moveDirection;
    };
    // Yaws of 350 and 10 are 20 degrees apart: the legs run forward.
    for (Case c : {Case{10, 350, 1}, Case{10, 200, -1}, Case{350, 160, -1}, Case{90, 100, 1}}) {
        SCOPED_TRACE(testing::Message() << c.playerYaw << " aiming " << c.aimYaw);
        player.Object().SetEulerAngles({0, c.playerYaw, 0});
        // Each case starts with straight legs, otherwise the turn left over from the case before
        // would change the angle measured below.
        driver.LegsRoot().SetLocalEulerAngles({0, 0, 0});
        driver.TurnBodyAndLegs(true, c.aimYaw, 0.1f);
        // The body is measured by its world yaw, since the aim is a world yaw, while the legs are
        // measured inside the player.
        EXPECT_NEAR(hf::DeltaAngle(driver.BodyRoot().EulerAngles().y, c.aimYaw), 0, 1e-2f);
        EXPECT_FLOAT_EQ(animator.GetFloat("MoveDirection"), c.moveDirection);
        // The legs start their turn toward 180 inside the player when running backward.
        float legs = driver.LegsRoot().LocalEulerAngles().y;
        // In 0.1 s the legs cover half of the 180 degrees, which is 90. The absolute value is
        // taken because either way round is right.
        EXPECT_NEAR(std::fabs(hf::DeltaAngle(0, legs)), c.moveDirection < 0 ? 90 : 0, 1e-2f);
    }
    // Without a target the body comes back toward the player's yaw at 10 a second.
    player.Object().SetEulerAngles({0, 0, 0});
    driver.BodyRoot().SetEulerAngles({0, 90, 0});
    // 0.05 s at 10 a second covers half of the gap, so 90 comes down to 45.
    driver.TurnBodyAndLegs(false, 0, 0.05f);
    EXPECT_NEAR(driver.BodyRoot().EulerAngles().y, 45, 1e-2f);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveDirection"), 1);
}

TEST_F(PlayerDamageTest, TheDriverAnswersRequestsAndClipEvents) {
    Player& player = MakePlayer();
    auto& driver = *player.AnimatorController();
    auto& animator = driver.Animator();
    EXPECT_EQ(MessageOf<hf::ArgumentOutOfRangeError>([&] { driver.DoAnimation(AnimationTypeId::Unknown); }),
              "animationTypeId");
    // The flag is set during the call, without a frame in between.
    driver.DoAnimation(AnimationTypeId::Attack);
    EXPECT_TRUE(animator.GetBool("Attack"));
    // The shot clip's end is an event that stops the attack; a step event changes nothing.
    auto* dispatcher = animator.Object().GetComponent<AnimationDispatcher>();
    // Trigger is called directly with the event's name, so no clip has to play up to that point.
    dispatcher->Trigger("character_step_left");
    EXPECT_TRUE(animator.GetBool("Attack"));
    dispatcher->Trigger("attack_end");
    EXPECT_FALSE(animator.GetBool("Attack"));
    // The running figure's speed drives the run, and its clip raises the steps.
    int steps = 0;
    dispatcher->OnTriggered.Connect(
        [&](const std::string& name) { steps += name.find("step") != name.npos; });
    // One second of full throw: the run speed of 6 reaches the animator scaled by the driver's
    // multiplier, and the run clip has time for at least two step events.
    _stick.direction = {0, 1};
    Step(60);
    EXPECT_NEAR(animator.GetFloat("SpeedMove"), 6 * driver.SpeedMultiplier(), 0.05f);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Run");
    EXPECT_GE(steps, 2);
    // Death: the fall layer alone plays.
    player.DeathControl().Kill();
    // The flag and the layer weights change within Kill. Only the Death state on layer 2 needs
    // frames to be entered.
    EXPECT_TRUE(animator.GetBool("IsDead"));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 0);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(2), 1);
    Step(60);
    EXPECT_EQ(animator.GetCurrentStateInfo(2).name, "Death");
}

}  // namespace
}  // namespace hive::test
