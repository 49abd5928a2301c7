/*
 * Runs an armed player from the real template against standing targets and checks its shooting,
 * its turning and what its health bar shows. Tests spawn targets into the enemy storage, step
 * frames, and compare the attack control, the animator and the texts with the weapon's own state.
 * Events shorter than a test, such as a shot's animation or a reload, are caught by looking after
 * each step, since they may be over by the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/animation/PlayerAnimatorController.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/PlayerAfterDamageWaiter.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Weapon.h"

namespace hive::test {
namespace {

/// The player of the real template, armed with the equipped weapon, against standing targets.
class PlayerAttackTest : public PlayerTest {
protected:
    // The health reference is wired through the described fields before the enemy goes into the
    // storage. The box is 2 high with its centre at 1, so it stands on the ground at the given
    // point. The large default health keeps a target alive through a long burst, so it stays there
    // to be aimed at.
    TargetDummy& SpawnTarget(hf::Vec3 at, int health = 100000) {
        hf::SceneObject& object = Rt().CreateObject("Enemy", &_area.Objects().Root());
        object.SetLayer(6);
        object.SetPosition(at);
        auto& box = object.AddComponent<hf::BoxCollider>();
        box.SetSize({0.5f, 2, 0.5f});
        box.SetCenter({0, 1, 0});
        auto& hp = object.AddComponent<Health>();
        hp.Init(health);
        auto& enemy = object.AddComponent<TargetDummy>();
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    // Yaw is measured from +z towards +x, hence x before z in atan2, and is brought into 0 to 360.
    // From the origin, (3, 0, 4) gives about 36.9, and (-5, 0, 3) gives -59, returned as 301.
    static float YawTo(hf::Vec3 from, hf::Vec3 to) {
        float yaw = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
        return yaw < 0 ? yaw + 360 : yaw;
    }
};

TEST_F(PlayerAttackTest, TheArmedPlayerShootsTheNearestTargetWithItsBodyTurnedToIt) {
    Player& player = ArmedPlayer();
    AttackControl& attack = player.AttackControl();
    auto& driver = static_cast<PlayerAnimatorController&>(*player.AnimatorController());
    ASSERT_TRUE(attack.IsActive());
    ASSERT_NE(attack.Weapon(), nullptr);
    hf::SceneObject& gun = attack.Weapon()->Object();
    EXPECT_EQ(gun.Parent(), player.Object().Find("Visual/Body/WeaponPoint")) << "the gun is in the hands";
    EXPECT_EQ(&player.PickableCollector().Object(), player.Object().Find("Collector"));
    TargetDummy& nearer = SpawnTarget({3, 0, 4});
    // The distances are 5 and about 5.8, close enough that picking the wrong one would show in the
    // farther target's health.
    TargetDummy& farther = SpawnTarget({-5, 0, 3});
    int shots = 0;
    bool shootPlayed = false;
    attack.OnShot().Connect([&] { ++shots; });
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        shootPlayed |= driver.Animator().GetCurrentStateInfo(1).name == "Shoot";
    }
    EXPECT_TRUE(attack.Target() == &nearer);
    EXPECT_GT(shots, 1);
    EXPECT_TRUE(shootPlayed) << "every shot plays the arms' kick";
    EXPECT_LT(nearer.Health().Value(), 100000);
    EXPECT_EQ(farther.Health().Value(), 100000);
    // The body faces the target while the standing player keeps its heading; the gun points along the body.
    float toTarget = YawTo(player.Object().Position(), nearer.Object().Position());
    // DeltaAngle compares across the 0 to 360 seam, where plain subtraction would report a large
    // error for nearly equal headings.
    EXPECT_NEAR(hf::DeltaAngle(driver.BodyRoot().EulerAngles().y, toTarget), 0, 1);
    EXPECT_NEAR(hf::DeltaAngle(player.Object().EulerAngles().y, 0), 0, 1);
    EXPECT_NEAR(hf::DeltaAngle(gun.EulerAngles().y, toTarget), 0, 3);
    EXPECT_NEAR(gun.Forward().y, 0, 0.05f) << "the gun is held level";
    EXPECT_FLOAT_EQ(driver.Animator().GetFloat("MoveDirection"), 1);

    // A stopped player neither shoots nor turns.
    player.DeactivatePlayer();
    int before = shots;
    // A yaw of 10 is well away from the 36.9 or so towards the target, so any turning left on
    // would move it.
    driver.BodyRoot().SetEulerAngles({0, 10, 0});
    Step(60);
    EXPECT_EQ(shots, before);
    EXPECT_NEAR(driver.BodyRoot().EulerAngles().y, 10, 1e-3f);
}

TEST_F(PlayerAttackTest, AHitBlinksTheGunWithTheBodyAndShowsOnTheBarAndADeadPlayerStopsShooting) {
    Player& player = ArmedPlayer();
    hf::SceneObject& bar = *player.Object().Find("HealthBar");
    auto& counter = *bar.Find("Counter")->GetComponent<hf::Text>();
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_EQ(counter.GetText(), "100");
    AttackControl& attack = player.AttackControl();
    auto& gunRenderers = attack.Weapon()->Renderers();
    ASSERT_FALSE(gunRenderers.empty());
    hf::Renderer& gunPart = *gunRenderers.front();
    // Read before the damage, because the blink swaps the shared material and the original must be
    // known to check that it returns.
    auto own = gunPart.SharedMaterial();
    auto damaged = _assets->Load<hf::Material>("Materials/PlayerDamaged");
    player.Health().ApplyDamage(10);
    EXPECT_EQ(gunPart.SharedMaterial(), damaged);
    Step(60 * 3 + 5);
    EXPECT_EQ(gunPart.SharedMaterial(), own);
    EXPECT_EQ(counter.GetText(), "90");

    // Spawned with no step before the fatal hit, so no shot can precede the death. At 4 ahead it
    // is nearer than the target hit in the first test, so silence here is not a matter of range.
    SpawnTarget({0, 0, 4});
    int shots = 0;
    attack.OnShot().Connect([&] { ++shots; });
    player.Health().ApplyDamage(1000);
    EXPECT_FALSE(attack.IsActive());
    Step(60);
    EXPECT_EQ(shots, 0);
}

TEST_F(PlayerAttackTest, TheWeaponViewCountsTheMagazineAndFillsWhileTheGunReloads) {
    Player& player = ArmedPlayer();
    Weapon& weapon = *player.AttackControl().Weapon();
    hf::SceneObject& view = *player.Object().Find("HealthBar/WeaponInfo");
    auto& counter = *view.Find("Magazine")->GetComponent<hf::Text>();
    hf::SceneObject& reload = *view.Find("Reload");
    auto& filler = *view.Find("Reload/Filler")->GetComponent<hf::Image>();
    EXPECT_EQ(counter.GetText(), std::to_string(weapon.BulletsInMagazine()));
    // Every gun begins with a reload, which the view fills from a tenth to nine tenths.
    Step();
    EXPECT_TRUE(reload.ActiveSelf());
    float last = 0;
    while (!weapon.IsReloaded()) {
        EXPECT_GE(filler.FillAmount(), last);
        EXPECT_GE(filler.FillAmount(), 0.1f);
        EXPECT_LE(filler.FillAmount(), 0.9f);
        // Carries the fill to the next frame's check, which lets it stay or rise but not fall.
        // After the loop it holds the last value seen during the reload, which must have come
        // close to the 0.9 limit.
        last = filler.FillAmount();
        Step();
    }
    Step();
    EXPECT_FALSE(reload.ActiveSelf());
    EXPECT_GT(last, 0.8f);

    // With no target so far the magazine stayed full; this one makes the gun fire until it is
    // empty. The loop allows 600 frames and stops at the first one that finds the gun reloading.
    SpawnTarget({0, 0, 4});
    bool sawReload = false;
    for (int frame = 0; frame < 60 * 10 && !sawReload; ++frame) {
        Step();
        EXPECT_EQ(counter.GetText(), std::to_string(weapon.BulletsInMagazine()));
        sawReload = !weapon.IsReloaded();
    }
    ASSERT_TRUE(sawReload) << "an emptied magazine reloads";
    Step();
    EXPECT_TRUE(reload.ActiveSelf());
    for (int frame = 0; frame < 60 * 10 && !weapon.IsReloaded(); ++frame) Step();
    // One more frame after the reload ends, so that the view has updated before its bar and count
    // are read.
    Step();
    EXPECT_FALSE(reload.ActiveSelf());
    EXPECT_EQ(counter.GetText(), std::to_string(weapon.BulletsInMagazine()));
}

}  // namespace
}  // namespace hive::test
