/*
 * Checks shot timing, damage, knock-back, stun, penetration, spread and ricochets by letting a
 * weapon fire in a stepped level. A test builds the level, adds its perk bonuses, arms the player
 * and spawns enemies; the attack control then aims and shoots by itself as time steps. Shots are
 * seen through the control's shot event, results through enemy health and the live bullets. Waits
 * begin with the first reload, 1.5 s for the default weapon and 1.8 s for Rifle2. The last test
 * plays a particle effect instead.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/weapons/VisualEffect.h"

namespace hive::test {
namespace {

using ID = PerkParameterTypeID;

// `shots` fills only after RecordShots and `_fired` counts only after HoldFireAfter, so a test
// calls them before the first shot. GoogleTest makes a new fixture for each test, so both start
// fresh.
class WeaponTest : public CombatTest {
protected:
    /// Seconds of scaled time at each shot, from the attack control's shot event.
    void RecordShots() {
        _control->OnShot().Connect([this] { shots.push_back(Rt().GetTime().time); });
    }
    int HitSparks() const {
        int n = 0;
        for (auto& child : Root().Children())
            if (child->Name() == "HitSpark") ++n;
        return n;
    }
    /// Switches the control off once `count` shots have left.
    void HoldFireAfter(int count) {
        _control->OnShot().Connect([this, count] {
            // The shot that reaches the count has already left, so its bullet still flies. Call
            // this once per test: a second handler would raise the same counter.
            if (++_fired == count) _control->DeActivate();
        });
    }
    // Two shots go at an enemy of 100 health behind a block. At 10 damage each, 100 left means
    // both were stopped, 90 that only the second passed, and 80 that both did.
    void ShootThroughABlock(int layer, int penetrationBonus, int expectedHealth) {
        BuildLevel();  // damage 10
        // Only even shots carry the bonus: the second one is the one that may pass.
        Bonus(ID::WeaponBulletPenetrationAmount, static_cast<float>(penetrationBonus));
        Arm();
        HoldFireAfter(2);
        TargetDummy& enemy = SpawnEnemy({0, 0, 6}, 100);
        SpawnBlock({0, 0, 3}, {4, 3, 0.3f}, layer);
        // The sparks are read here, soon after a hit, because they fade; 0.3 s later both shots
        // must have left.
        StepSeconds(1.9);
        EXPECT_GT(HitSparks(), 0);
        StepSeconds(0.3);
        EXPECT_EQ(_fired, 2);
        EXPECT_EQ(enemy.Health().Value(), expectedHealth);
        StepSeconds(2);
        EXPECT_TRUE(Bullets().empty());
        EXPECT_EQ(HitSparks(), 0) << "sparks remove themselves once faded";
    }
    std::vector<double> shots;
    int _fired = 0;
};

TEST_F(WeaponTest, ShotsFollowTheTempoAndTheMagazineThenReload) {
    BuildLevel(WeaponTypeID::Rifle2);  // tempo 0.45 s, reload 1.8 s
    Bonus(ID::WeaponMagazine, -7);     // a magazine of 3
    Weapon& weapon = Arm();
    RecordShots();
    int reloads = 0;
    weapon.ReloadEvent().Connect([&] { ++reloads; });
    SpawnEnemy({0, 0, 5}, 100000);
    // Shots fall near 1.8, 2.25, 2.7, 4.5, 4.95 and 5.4 s. The next reload would last until about
    // 7.2 s, beyond the time stepped.
    StepSeconds(6.5);
    // Every life begins with a full reload; each shot waits one more frame.
    ASSERT_GE(shots.size(), 5u);
    // Timers can end only on a frame, so the tolerances are counted in frames; 2.5 of them are
    // about 0.042 s.
    const double frame = 1.0 / 60;
    EXPECT_NEAR(shots[0], 1.8, 3 * frame);
    EXPECT_NEAR(shots[1] - shots[0], 0.45, 2.5 * frame);
    EXPECT_NEAR(shots[2] - shots[1], 0.45, 2.5 * frame);
    // The empty magazine reloads at once, without the tempo's wait.
    EXPECT_NEAR(shots[3] - shots[2], 1.8, 3 * frame);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(_sounds.presets, static_cast<int>(shots.size()));
    // The first three shots emptied one magazine and the rest came from the next: after 6 shots, 3
    // - (6 - 3) = 0 are left.
    EXPECT_EQ(weapon.BulletsInMagazine(), 3 - static_cast<int>(shots.size() - 3));
}

TEST_F(WeaponTest, NoTargetNoShotAndAnInactiveControlHoldsFire) {
    BuildLevel();
    Weapon& weapon = Arm(false);
    RecordShots();
    SpawnEnemy({0, 0, 30});  // registered but outside the sphere
    StepSeconds(3);
    EXPECT_TRUE(shots.empty());
    SpawnEnemy({0, 0, 4});
    StepSeconds(1);
    EXPECT_TRUE(shots.empty());
    // The reload ran out while the control was inactive, so a shot leaves within half a second
    // instead of after another 1.5 s.
    _control->Activate();
    StepSeconds(0.5);
    EXPECT_FALSE(shots.empty());
    EXPECT_TRUE(weapon.IsReloaded());
}

TEST_F(WeaponTest, ABulletDealsTheCalculatorsDamageRoundedUp) {
    BuildLevel();                          // damage 10
    Bonus(ID::WeaponBulletDamage, 0.25f);  // 12.5, rounded up
    Arm();
    HoldFireAfter(1);
    TargetDummy& enemy = SpawnEnemy({0, 0, 5}, 1000);
    // An expectation inside a handler passes silently if the event never comes, so the hits are
    // counted too.
    int hits = 0;
    enemy.Health().DamageRecieved().Connect([&](int damage) {
        EXPECT_EQ(damage, 13);
        ++hits;
    });
    StepSeconds(1.5 + 0.4);  // the first reload, a shot and a quarter second of flight
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(enemy.Health().Value(), 1000 - 13);
}

TEST_F(WeaponTest, AHitPushesTheEnemyAlongTheBullet) {
    BuildLevel();  // knock-back 0.5, times the default power of 10
    Arm();
    HoldFireAfter(1);
    TargetDummy& enemy = SpawnEnemy({0, 0, 5}, 1000);
    auto& push = enemy.Object().AddComponent<TranslateKnockBack>();
    hf::Fields fields;
    // The component is added by hand, so its `_transform` has to be pointed at the object it
    // should push.
    push.Describe(fields);
    *static_cast<hf::Ref<hf::SceneObject>*>(fields.Find("_transform")->value) = &enemy.Object();
    StepSeconds(1.5 + 0.3);
    EXPECT_EQ(enemy.Health().Value(), 990);
    // The bullet flies along z, so x must stay at 0 while z grows from 5.
    EXPECT_NEAR(enemy.Object().Position().x, 0, 1e-4f);
    EXPECT_GT(enemy.Object().Position().z, 5.2f) << "pushed away from the player";
}

TEST_F(WeaponTest, AStunningHitFreezesTheEnemyFullyForThreeSeconds) {
    BuildLevel();
    // A chance of 1 takes the luck out of the stun.
    Bonus(ID::WeaponBulletStunChance, 1);
    Arm();
    HoldFireAfter(1);
    TargetDummy& enemy = SpawnEnemy({0, 0, 5}, 1000);
    auto& freeze = enemy.Object().AddComponent<EnemyFreezeControl>();
    hf::Fields fields;
    // The dummy has to know the added component, or the stun would not reach it.
    enemy.Describe(fields);
    *static_cast<hf::Ref<EnemyFreezeControl>*>(fields.Find("FreezeControl")->value) = &freeze;
    double hitAt = -1;
    enemy.Health().DamageRecieved().Connect([&](int) { hitAt = Rt().GetTime().time; });
    StepSeconds(1.5 + 0.3);
    ASSERT_GE(hitAt, 0);
    EXPECT_EQ(enemy.Health().Value(), 990);
    EXPECT_FLOAT_EQ(freeze.Power(), 1);
    // The freeze has been running down since the hit: struck at 1.65 s and read at 1.8 s, it has
    // 2.85 s left.
    EXPECT_NEAR(freeze.FreezeTime(), 3 - (Rt().GetTime().time - hitAt), 3.0 / 60);
}

TEST_F(WeaponTest, EverySecondShotPenetratesAndFliesTwiceAsFast) {
    BuildLevel(WeaponTypeID::Rifle2);  // penetration 1, damage 50, tempo 0.45 s, reload 1.8 s
    Arm();
    std::vector<std::pair<int, float>> bullets;  // penetration and speed of each bullet made
    _control->OnShot().Connect([&] {
        // A bullet's LifeTime runs down in flight, so the filter keeps the one just made and
        // leaves out older ones.
        for (Bullet* b : Bullets())
            if (b->LifeTime() > 1.49f)
                bullets.emplace_back(b->BulletForce()->BulletPenetrationAmount, b->Speed());
    });
    TargetDummy& front = SpawnEnemy({0, 0, 4}, 1000);
    TargetDummy& back = SpawnEnemy({0, 0, 6}, 1000);
    // The checks fall near 2.2 and 2.65 s. The second shot leaves at about 2.25 s and a third at
    // 2.7 s, so the first check sees one shot and the last sees two.
    StepSeconds(1.8 + 0.05);  // first shot
    StepSeconds(0.35);
    EXPECT_EQ(front.Health().Value(), 950);
    EXPECT_EQ(back.Health().Value(), 1000) << "the first shot stops at the first enemy";
    StepSeconds(0.45);  // the second passes it
    EXPECT_EQ(front.Health().Value(), 900);
    // Passing through the front enemy costs no damage: the second bullet takes 50 from both.
    EXPECT_EQ(back.Health().Value(), 950);
    ASSERT_GE(bullets.size(), 2u);
    EXPECT_EQ(bullets[0], (std::pair<int, float>{0, 1400.f}));
    EXPECT_EQ(bullets[1], (std::pair<int, float>{1, 2800.f}));
}

TEST_F(WeaponTest, AShotgunFansItsBulletsOutOfTheBarrelAndTheyShareOneRecord) {
    BuildLevel(WeaponTypeID::ShotGun1);  // 5 bullets, spread 0.9
    Weapon& weapon = Arm();
    std::vector<Bullet*> fan;
    std::vector<hf::Vec3> starts;
    _control->OnShot().Connect([&] {
        // Start positions are copied during the shot event, since the bullets have moved on by the
        // time they are checked.
        fan = Bullets();
        for (Bullet* b : fan) starts.push_back(b->Object().Position());
    });
    SpawnEnemy({0, 0, 4}, 1000);
    StepSeconds(2.1);
    ASSERT_EQ(fan.size(), 5u);
    hf::Vec3 barrel = weapon.Object().Find("Barrel")->Position();
    float step = 0.9f / 5;
    for (size_t i = 0; i < fan.size(); ++i) {
        SCOPED_TRACE(i);
        // Each bullet takes the middle of its slice of the spread: with a step of 0.18 the offsets
        // are -0.36, -0.18, 0, 0.18 and 0.36.
        float offset = -0.45f + step * (static_cast<float>(i) + 0.5f);
        // The aim point stands 1 above the control, so the flat part of (offset, 1, 1) is kept.
        hf::Vec3 d = glm::normalize(hf::Vec3(offset, 1, 1));
        // The height is dropped after normalising, so the flat direction is shorter than 1: about
        // (0, 0, 0.707) for the middle bullet.
        EXPECT_NEAR(glm::length(fan[i]->Direction() - hf::Vec3(d.x, 0, d.z)), 0, 1e-4f);
        EXPECT_EQ(fan[i]->BulletForce(), fan[0]->BulletForce());
        EXPECT_LT(glm::length(starts[i] - barrel), 1e-4f);
    }
}

TEST_F(WeaponTest, ARicochetSendsWeakerBulletsToOtherEnemiesOnce) {
    BuildLevel();  // damage 10
    Bonus(ID::WeaponRicochetChance, 1);
    Bonus(ID::WeaponFirstRicochetCount, 2);
    Bonus(ID::WeaponRicochetDamageDecrease, 0.5f);  // a ricochet keeps half the damage
    Arm();
    // A fixed seed makes the random draws repeat from run to run.
    hf::Random::Gameplay().Seed(7);
    // Left and right stand about 5.4 from the first enemy and can be reached by a ricochet; the
    // far one, 21 away, cannot.
    TargetDummy& first = SpawnEnemy({0, 0, 4}, 1000);
    TargetDummy& left = SpawnEnemy({-5, 0, 6}, 1000);
    TargetDummy& right = SpawnEnemy({5, 0, 6}, 1000);
    TargetDummy& far = SpawnEnemy({0, 0, 25}, 1000);
    HoldFireAfter(1);
    int made = 0;
    StepSeconds(1.5 + 0.3);  // one shot has hit
    // A ricochet bullet has no ricochets left, so the chain ends after one bounce, and it cannot
    // strike the enemy it came from, who therefore loses only 10.
    for (Bullet* b : Bullets()) {
        EXPECT_FLOAT_EQ(b->Object().Position().y, 1.0f);
        EXPECT_EQ(b->BulletForce()->BulletRicochet.FirstRicochetCount, 0);
        EXPECT_FLOAT_EQ(b->BulletForce()->BulletDamage, 5);
        EXPECT_EQ(b->CantCollideWith(), &first.Health());
        ++made;
    }
    EXPECT_EQ(made, 2);
    StepSeconds(0.4);
    EXPECT_EQ(first.Health().Value(), 990);
    EXPECT_EQ(left.Health().Value(), 995);
    EXPECT_EQ(right.Health().Value(), 995);
    EXPECT_EQ(far.Health().Value(), 1000);
}

// Even a certain ricochet needs a target: the other enemy is 26 away, and the struck one does not
// count.
TEST_F(WeaponTest, WithoutAnotherEnemyNearbyARicochetMakesNoBullet) {
    BuildLevel();
    Bonus(ID::WeaponRicochetChance, 1);
    Bonus(ID::WeaponFirstRicochetCount, 2);
    Arm();
    HoldFireAfter(1);
    TargetDummy& only = SpawnEnemy({0, 0, 4}, 1000);
    SpawnEnemy({0, 0, 30}, 1000);
    StepSeconds(1.5 + 0.25);
    EXPECT_EQ(only.Health().Value(), 990);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(WeaponTest, AWallStopsABullet) {
    // Without penetration both shots end at a block on layer 11.
    ShootThroughABlock(11, 0, 100);
}

TEST_F(WeaponTest, ALowFenceLetsBulletsThrough) {
    // A block on layer 7 stops nothing, even without penetration: 100 - 2 * 10 = 80.
    ShootThroughABlock(7, 0, 80);
}

TEST_F(WeaponTest, ABulletThatMayPassOneColliderPassesTheWallAndStopsAtTheNext) {
    // The first shot has no bonus and ends at the wall. The second spends its one pass there and
    // ends at the enemy: 100 - 10 = 90.
    ShootThroughABlock(11, 1, 90);
}

TEST_F(WeaponTest, AParticleEffectReportsItsEndOnce) {
    // The template has to be written before BuildLevel is given the copy's folder to load from.
    AssetCopy copy;
    copy.Write("Effects/TestBurst", R"({
      "name": "Burst",
      "components": [
        { "type": "ParticleSystem", "duration": 0.1, "startLifetime": 0.2, "bursts": [{ "time": 0, "count": 3 }] },
        { "type": "ParticleSystemObserver", "_particleSystem": "." },
        { "type": "ParticleVisualEffect", "_particleSystem": ".", "_particleSystemObserver": "." }
      ]
    })");
    BuildLevel(WeaponTypeID::Ak47, copy.Root());
    hf::InstantiateOptions options;
    options.parent = &Root();
    auto& effect = *hf::Instantiate(_assets->LoadTemplate("Effects/TestBurst"), options)
                        .GetComponent<ParticleVisualEffect>();
    EXPECT_EQ(effect.Object().GetComponent<hf::ParticleSystem>()->GetStopAction(), hf::StopAction::Callback);
    int ends = 0;
    // The burst lasts at most 0.1 + 0.2 = 0.3 s, so anything played on creation is over by now and
    // the end counted below belongs to Play.
    StepSeconds(0.5);
    effect.Play([&](VisualEffect& e) {
        ++ends;
        VisualEffect::DestroyEffect(e);
    });
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Root().Find("Burst"), nullptr);
}

}  // namespace
}  // namespace hive::test
