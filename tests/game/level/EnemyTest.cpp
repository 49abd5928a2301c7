/*
 * Puts living enemies through a stepped game loop and checks what a player would notice: the chase
 * and the strike, hit points, death and its drops, freezing, sleep, pushes, and where groups
 * appear. The shared fixture supplies the floor, the player and the service that makes the
 * enemies. A test spawns an enemy, acts on it, lets frames pass where the effect needs time, then
 * reads the enemy, the player or the recorded drops. Time is counted in steps of a sixtieth of a
 * second, so durations turn into exact frame counts. Loops over several cases share one player and
 * one drop list, so they reset or remove what the last case left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/EnemyTestSupport.h"

namespace hive::test {
namespace {

// One rank of every family walks up to the player, winds up and strikes; the damage lands on the clip's
// strike, not at the start of the wind-up, and then only once per strike, never faster than the reload.
TEST_F(EnemyTest, EachFamilyChasesThePlayerAndStrikesOnTheClip) {
    struct Case {
        EnemyTypeID type;
        // The child object that carries the strike's sound is named differently in the two groups:
        // BiteSound on the spiders, StrikeSound on the aliens.
        const char* strikeSound;
    };
    for (Case c : {Case{EnemyTypeID::SpiderWorker, "Visual/BiteSound"},
                   Case{EnemyTypeID::SpiderSoldier_5, "Visual/BiteSound"},
                   Case{EnemyTypeID::BossSpiderQueen_3, "Visual/BiteSound"},
                   Case{EnemyTypeID::AlienMagantee_4, "Visual/StrikeSound"},
                   Case{EnemyTypeID::AlienTank_2, "Visual/StrikeSound"},
                   Case{EnemyTypeID::AlienHorror_3, "Visual/StrikeSound"},
                   Case{EnemyTypeID::AlienBoss_1, "Visual/StrikeSound"}}) {
        SCOPED_TRACE(hf::EnumName(c.type));
        // The player is shared by the cases, so its health is refilled here; the sum at the end of
        // the loop counts down from 100.
        _playerHealth->Init(100);
        Enemy& enemy = Spawn(c.type, {0, 0, 9});
        auto& animator = *enemy.AnimationDispatcher().Object().GetComponent<hf::Animator>();
        const EnemyAttack& attack = enemy.EnemyStaticData()->EnemyAttack;
        std::vector<int> bites;
        int frame = 0;
        // Both flags latch: once true they stay true, so a single strike seen and a single frame
        // heard are enough.
        bool struck = false, heard = false;
        hf::SceneObject* sound = enemy.Object().Find(c.strikeSound);
        ASSERT_NE(sound, nullptr);
        auto* strikeSound = sound->GetComponent<hf::AudioSource>();
        // The handler holds this pass's locals by reference and must not be called after the pass
        // ends. It is connected with the enemy, which is destroyed at the end of the pass.
        _playerHealth->DamageRecieved().Connect(enemy, [&](int damage) {
            bites.push_back(frame);
            EXPECT_EQ(damage, _calculator.damage);
            struck = struck || animator.GetCurrentStateInfo(1).IsName("Strike");
        });
        // Ten seconds at 60 steps a second. The counter is declared outside the loop because the
        // damage handler stamps bites with it during Step.
        for (; frame < 60 * 10; ++frame) {
            Step();
            heard = heard || strikeSound->IsPlaying();
        }
        EXPECT_TRUE(heard) << "the strike is heard";
        // The enemy began 9 m away, so being within attack range now shows that it walked there.
        EXPECT_LT(FlatDistance(enemy.Object().Position(), _player->Object().Position()),
                  attack.DistanceToAttack);
        // The gap check below compares neighbouring bites and would pass without testing anything
        // if there were fewer than two. It allows one frame of rounding: a reload of 1.5 s is 90
        // frames, so bites must be at least 89 apart.
        ASSERT_GE(bites.size(), 2u);
        EXPECT_TRUE(struck) << "a strike lands during the strike clip";
        // A strike, then the reload after the clip's end.
        for (size_t i = 1; i < bites.size(); ++i)
            EXPECT_GE(bites[i] - bites[i - 1], static_cast<int>(attack.AttackReload * 60) - 1);
        // Ties the health to the number of events: with 3 damage and 5 bites the player must stand
        // at 85, so no damage goes unreported and none is reported without being taken.
        EXPECT_EQ(_playerHealth->Value(), 100 - _calculator.damage * static_cast<int>(bites.size()));
        // Removed before the next family spawns, or this enemy would go on biting the shared
        // player and add to the next case's count.
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(EnemyTest, NoBiteLandsWhileThePlayerCannotBeDamaged) {
    _playerHealth->guarded = true;
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 3});
    StepSeconds(4);
    // The enemy must have reached the player; otherwise the full health below could merely mean
    // that it never got close enough to bite.
    EXPECT_LT(FlatDistance(enemy.Object().Position(), _player->Object().Position()), 1.5f);
    EXPECT_EQ(_playerHealth->Value(), 100);
}

TEST_F(EnemyTest, HitPointsFollowTheLevelsPowerRoundedHalfToEven) {
    // Worked from 30: a power of 0.25 gives 7.5, which goes to the even 8, and 0.75 gives 22.5,
    // which goes to the even 22. A power of 0.01 gives 0.3, which would round to 0, yet the enemy
    // gets 1, so an enemy never starts without hit points here. 1.5 gives 45 with no rounding.
    struct Case {
        float power;
        int hitPoints;
    };
    // The worker starts with 30.
    for (Case c : {Case{0.25f, 8}, Case{0.01f, 1}, Case{0.75f, 22}, Case{1.5f, 45}}) {
        // Set before the spawn, because the check is on the hit points the new enemy is made with.
        _service->SetEnemiesPower(c.power);
        Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {4, 0, 4});
        EXPECT_EQ(enemy.Health().MaxValue(), c.hitPoints) << c.power;
        EXPECT_EQ(enemy.Health().Value(), c.hitPoints) << c.power;
    }
}

// A hit flashes the body; a death relays the kill, drops the carried dynamite even when no random drop
// passes, stops the brain and the body, and the body goes after a second, leaving a burst that removes
// itself.
TEST_F(EnemyTest, AKillDropsRelaysAndRemovesTheEnemyWithItsBurst) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 6});
    enemy.PickableBag()->Collect(PickableItemTypeID::Dynamite, 1);
    int killed = 0, deactivated = 0;
    _service->EnemyKilled().Connect(enemy, [&](Enemy& e) {
        EXPECT_EQ(&e, &enemy);
        ++killed;
    });
    // Connected with the area's objects rather than the enemy, because a second notice is expected
    // by the time the enemy is gone.
    enemy.Deactivated().Connect(*_objects, [&](IAimTarget&) { ++deactivated; });
    auto* body = enemy.Object().Find("Visual/Model/Body")->GetComponent<hf::MeshRenderer>();
    auto defaultMaterial = body->SharedMaterial();
    ASSERT_EQ(_storage.EnemiesCount(), 1);

    // One point out of 30 hurts without killing, so the flash can be seen to come and go on a
    // living body.
    enemy.Health().ApplyDamage(1);
    Step();
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/EnemyDamaged"));
    StepSeconds(0.3);
    EXPECT_EQ(body->SharedMaterial(), defaultMaterial);

    // Taken before the killing blow, as the centre from which the dynamite's throw is measured.
    hf::Vec3 at = enemy.Object().Position();
    // More than the 29 points left. The checks that follow run before any Step, so the kill
    // notice, the removal from the storage and the end of IsAlive must all happen inside
    // ApplyDamage.
    enemy.Health().ApplyDamage(100);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(_storage.EnemiesCount(), 0);
    EXPECT_FALSE(enemy.IsAlive());
    StepSeconds(0.1);
    EXPECT_TRUE(enemy.Object().Find("Visual/DeathSound")->GetComponent<hf::AudioSource>()->IsPlaying());
    EXPECT_FALSE(enemy.Object().GetComponent<hf::CapsuleCollider>()->Enabled());
    EXPECT_TRUE(enemy.AgentFollow().Agent().IsStopped());
    // Random drops may be recorded as well, so the dynamite is picked out before counting.
    std::vector<DropFactory::Drop> dynamite;
    for (auto& d : _factory->drops)
        if (d.type == PickableItemTypeID::Dynamite) dynamite.push_back(d);
    ASSERT_EQ(dynamite.size(), 1u);
    float thrown = FlatDistance(dynamite[0].to, at);
    EXPECT_GE(thrown, 0.5f);
    EXPECT_LE(thrown, 1.5f);
    EXPECT_FALSE(enemy.PickableBag()->HasItem(PickableItemTypeID::Dynamite));

    // The reference turns false once the enemy is destroyed, which lets the test ask about an
    // object that may no longer exist.
    hf::Ref<Enemy> gone = &enemy;
    // With the 0.1 s above this makes 54 frames, or 0.9 s after death, and the body must still be
    // there. The next 12 frames bring it to 1.1 s, past the one second it stays.
    StepSeconds(0.8);
    ASSERT_TRUE(gone);
    StepSeconds(0.2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(deactivated, 2);
    // Looked up under the area's objects, not under the enemy, since the burst has to outlive the
    // body it came from.
    hf::SceneObject* burst = _objects->Root().Find("DeathBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->ActiveInHierarchy());
    hf::Ref<hf::SceneObject> burstRef = burst;
    StepSeconds(1.5);
    EXPECT_FALSE(burstRef) << "the burst removes itself once it has played";
}

// A carrier that dies off the walkable ground (shoved into a rock or past the edge) or on a crate's top
// that the player cannot climb drops its dynamite where the player can walk to it; one that dies on the
// ground drops it beside itself.
TEST_F(EnemyTest, CarriedDynamiteLandsWhereThePlayerCanWalk) {
    hf::SceneObject& crate = Rt().CreateObject("Crate", &_objects->Root());
    // The same layer as the floor.
    crate.SetLayer(10);
    crate.SetPosition({10, 0, -10});
    auto& box = crate.AddComponent<hf::BoxCollider>();
    // Four metres square and one high, with the centre raised by half the height so that the crate
    // rests on the floor and its top is at y = 1.
    box.SetSize({4, 1, 4});
    box.SetCenter({0, 0.5f, 0});
    auto& navigation = Rt().Module<hf::Navigation>();
    // The fixture baked the floor before the crate existed, so the navigation is baked again to
    // take the crate into account.
    ASSERT_TRUE(navigation.Bake());
    // The floor reaches 20 m from the middle on each side. The places are open ground, 0.1 m
    // inside the edge, 2 m past an edge, outside a corner, and the top of the crate.
    for (hf::Vec3 at : {hf::Vec3{0, 0, 6}, hf::Vec3{19.9f, 0, 5}, hf::Vec3{22, 0, -3}, hf::Vec3{-21, 0, 21},
                        hf::Vec3{10, 1, -10}}) {
        SCOPED_TRACE(::testing::Message() << at.x << ", " << at.z);
        // The factory keeps its record across cases; without this the second case would find two
        // dynamites.
        _factory->drops.clear();
        Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 6});
        enemy.PickableBag()->Collect(PickableItemTypeID::Dynamite, 1);
        // Moved and killed with no Step between, so the enemy dies exactly here and navigation
        // gets no frame to bring it back to walkable ground.
        enemy.Object().SetPosition(at);
        enemy.Health().ApplyDamage(1000);
        std::vector<hf::Vec3> dynamite;
        for (auto& d : _factory->drops)
            if (d.type == PickableItemTypeID::Dynamite) dynamite.push_back(d.to);
        ASSERT_EQ(dynamite.size(), 1u);
        hf::Vec3 landing = dynamite[0];
        // Having a path is not enough: it might stop short of the dynamite, so its last point is
        // compared with the landing as well.
        std::vector<hf::Vec3> walk = navigation.FindPath(_player->Object().Position(), landing);
        ASSERT_FALSE(walk.empty());
        EXPECT_LT(FlatDistance(walk.back(), landing), 0.05f) << "the walk ends on the dynamite";
        // Half the crate's height separates the floor at 0 from the top at 1.
        EXPECT_LT(landing.y, 0.5f) << "on the ground";
        // Just the first place has z = 6; there the ordinary throw of up to 1.5 m applies. The
        // others get 4 m, as the nearest ground may be some way off: from the middle of the crate
        // it is 2 m to the side.
        EXPECT_LE(FlatDistance(landing, at), at.z == 6 ? 1.5f : 4.f);
        // Longer than the second a body stays, so this enemy is gone before the next one spawns.
        StepSeconds(1.2);
    }
}

TEST_F(EnemyTest, FreezingSlowsTheChaseByItsPowerForItsTime) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 15});
    auto& agent = enemy.AgentFollow().Agent();
    float speed = enemy.EnemyStaticData()->MoveSpeed;
    Step();
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    // Two overlapping freezes: the first is stronger, the second longer. The result keeps the
    // stronger power and the longer time, 0.6 for 2 s, which leaves 1 - 0.6 = 0.4 of the speed.
    enemy.FreezeControl().Freeze(0.6f, 1);
    enemy.FreezeControl().Freeze(0.3f, 2);
    Step();
    EXPECT_FLOAT_EQ(enemy.FreezeControl().Power(), 0.6f);
    EXPECT_NEAR(agent.Speed(), speed * 0.4f, 1e-4f);
    StepSeconds(1.5);
    EXPECT_NEAR(agent.Speed(), speed * 0.4f, 1e-4f) << "the longer time holds";
    // About 2.2 s after the freezes, beyond the longer one, so the full speed must be back.
    StepSeconds(0.7);
    EXPECT_EQ(enemy.FreezeControl().Power(), 0);
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    // A power above 1 would give 1 - 1.5 = -0.5 of the speed; the agent must stand still instead
    // of getting a negative speed.
    enemy.FreezeControl().Freeze(1.5f, 1);
    Step();
    EXPECT_EQ(agent.Speed(), 0);
}

TEST_F(EnemyTest, ASleepingEnemyWakesWhenThePlayerComesNear) {
    // 14 m from the player, outside the waking distance; moving the player to z = 5 below brings
    // the gap down to 9 m.
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 14});
    enemy.PutToSleep();
    hf::Vec3 start = enemy.Object().Position();
    StepSeconds(2);
    EXPECT_TRUE(enemy.IsAsleep());
    EXPECT_LT(FlatDistance(enemy.Object().Position(), start), 0.05f);
    // The balance wakes enemies within 10 m.
    _player->Object().SetPosition({0, 0, 5});
    StepSeconds(0.3);
    EXPECT_FALSE(enemy.IsAsleep());
    StepSeconds(1);
    EXPECT_GT(FlatDistance(enemy.Object().Position(), start), 1.f);
}

// A group goes to the points nearest the player that the level camera does not see, at most three to a
// point, each enemy facing the player and registered.
TEST_F(EnemyTest, AGroupSpreadsOverPointsTheCameraDoesNotSee) {
    hf::SceneObject& rig =
        hf::Instantiate(_assets->LoadTemplate("Prefabs/CameraRig"), {.resolver = &_container});
    rig.SetPosition({20, 28, -20});
    rig.SetRotation(hf::QuatFromEuler({45, -45, 0}));
    // The area throws when asked for a camera or spawn points it does not have, so both are set
    // before the group is created.
    _area.camera = rig.GetComponent<AreaCamera>();
    hf::SceneObject& container = Rt().CreateObject("SpawnPoints", &_objects->Root());
    _area.points = &container.AddComponent<hive::SpawnPointsContainer>();
    std::vector<hf::Ref<SpawnPoint>> points;
    // The first two points are the nearest to the player but in view, so a choice by distance
    // alone would take them. The rest lie 13 to about 18 m out.
    for (hf::Vec3 at : {hf::Vec3(2, 0, 2), hf::Vec3(-2, 0, -1), hf::Vec3(0, 0, 17), hf::Vec3(17, 0, 0),
                        hf::Vec3(-17, 0, 0), hf::Vec3(0, 0, -17), hf::Vec3(13, 0, 13), hf::Vec3(-13, 0, -13),
                        hf::Vec3(13, 0, -13), hf::Vec3(-13, 0, 13)}) {
        hf::SceneObject& point = Rt().CreateObject("Point", &container);
        point.SetPosition(at);
        points.emplace_back(&point.AddComponent<SpawnPoint>());
    }
    // The list is filled through the component's described fields. The cast checks nothing at run
    // time, so its type must match the field's own type exactly.
    hf::Fields fields;
    _area.points->Describe(fields);
    *static_cast<std::vector<hf::Ref<SpawnPoint>>*>(fields.Find("_spawnPoints")->value) = points;
    const hf::Camera& camera = _area.camera->Camera();
    // The view runs from 0 to 1 and is widened by an eighth on each side, so a point at x = 1.1
    // still counts as seen.
    auto seen = [&](hf::Vec3 at) {
        hf::Vec3 v = camera.WorldToViewportPoint(at);
        return v.x > -0.125f && v.x < 1.125f && v.y > -0.125f && v.y < 1.125f;
    };
    // Without this the check that no enemy appears in view could pass merely because the camera
    // looked elsewhere.
    ASSERT_TRUE(seen({2, 0, 2}) && seen({-2, 0, -1})) << "the two points by the player are in view";

    // Nine enemies at three to a point need at least three hidden points.
    std::vector<Enemy*> group = _service->CreateEnemies(
        std::vector<EnemySpawnConfig>{{EnemyTypeID::SpiderWorker, 5}, {EnemyTypeID::SpiderSoldier, 4}});
    ASSERT_EQ(group.size(), 9u);
    EXPECT_EQ(_storage.EnemiesCount(), 9);
    std::vector<int> perPoint(points.size(), 0);
    for (Enemy* enemy : group) {
        hf::Vec3 at = enemy->Object().Position();
        // Enemies may stand slightly off their point, so each is assigned to the nearest one and
        // must be within 0.3 m of it.
        size_t nearest = 0;
        for (size_t i = 1; i < points.size(); ++i)
            if (FlatDistance(points[i]->Position(), at) < FlatDistance(points[nearest]->Position(), at))
                nearest = i;
        EXPECT_LT(FlatDistance(points[nearest]->Position(), at), 0.3f);
        EXPECT_FALSE(seen(points[nearest]->Position())) << "no enemy appears in view";
        ++perPoint[nearest];
        hf::Vec3 toPlayer = glm::normalize(_player->Object().Position() - at);
        // A dot product above 0.99 means facing within about 8 degrees of the player.
        EXPECT_GT(glm::dot(enemy->Object().Forward(), toPlayer), 0.99f);
    }
    for (int count : perPoint) EXPECT_LE(count, EnemyService::MaxEnemiesInOneSpawnPoint);
}

// A bullet's push is capped and fades: it halves in about 0.13 s and carries the enemy about 8 m.
TEST_F(EnemyTest, APushIsCappedAndFades) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    // Asleep, the enemy does not chase, so its movement comes from the push alone.
    enemy.PutToSleep();
    auto& knockBack = *enemy.Object().GetComponent<TranslateKnockBack>();
    knockBack.Push({60, 0, 0});
    EXPECT_EQ(knockBack.PushMovement(), hf::Vec3(40, 0, 0));
    float startX = enemy.Object().Position().x;
    // Eight frames are 0.133 s. The numbers fit a fade by e^(-5t): 40 falls to about 20.5 in that
    // time, and the whole way comes to 40 / 5 = 8 m.
    Step(8);
    EXPECT_NEAR(knockBack.PushMovement().x, 20, 2.5f);
    StepSeconds(2);
    EXPECT_LT(knockBack.PushMovement().x, 0.01f);
    EXPECT_NEAR(enemy.Object().Position().x - startX, 8, 0.5f);
    // Read back with no Step between, so nothing has faded and the comparison can be exact.
    knockBack.Push({0, 0, 3});
    EXPECT_EQ(knockBack.PushMovement(), hf::Vec3(0, 0, 3)) << "a new push replaces what is left";
}

// Out of the camera's view, with a margin of 0.3 of the view, an enemy runs 2.3 times as fast.
TEST_F(EnemyTest, AnEnemyOutOfViewHurries) {
    hf::AddRenderModule(Rt(), *_assets);  // which knows the main camera
    hf::SceneObject& rig =
        hf::Instantiate(_assets->LoadTemplate("Prefabs/CameraRig"), {.resolver = &_container});
    rig.SetPosition({20, 28, -20});
    rig.SetRotation(hf::QuatFromEuler({45, -45, 0}));
    const hf::Camera& camera = *rig.GetComponent<hf::Camera>();
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 8});
    auto& agent = enemy.AgentFollow().Agent();
    float speed = enemy.EnemyStaticData()->MoveSpeed;
    struct Case {
        float viewportX;
        float speedMult;
    };
    // With the margin the limits are -0.3 and 1.3: 1.25 is outside the picture but still within
    // the margin, while 1.35 and -0.35 are beyond it on either side.
    for (Case c : {Case{0.5f, 1}, Case{1.25f, 1}, Case{1.35f, 2.3f}, Case{-0.35f, 2.3f}}) {
        hf::Ray ray = camera.ViewportToWorldRay({c.viewportX, 0.5f});
        // Follows the ray down to y = 0: from a height of 28 with a direction of -0.7 in y, that
        // is 28 / 0.7 = 40 m along it.
        hf::Vec3 onGround = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        enemy.Object().SetPosition(onGround);
        Step();
        EXPECT_NEAR(agent.Speed(), speed * c.speedMult, 1e-3f) << c.viewportX;
    }
}

// The player's gun fires level at about 1.3 m: every enemy of every family, at its smallest, is met by such
// a shot, and so are low shots at 0.9 m and high ones at 1.6 m.
TEST_F(EnemyTest, EveryRankStandsInTheLineOfFire) {
    auto& physics = Rt().Module<hf::Physics>();
    for (EnemyTypeID type : hf::EnumValues<EnemyTypeID>()) {
        // Nothing is a value of the enum but no enemy to spawn.
        if (type == EnemyTypeID::Nothing) continue;
        std::string name = hf::EnumName(type);
        Enemy& enemy = Spawn(type, {-10, 0, 10});
        // Kept asleep so that it stays on the line z = 10, along which the shots are cast.
        enemy.PutToSleep();
        const EnemyStaticData& data = *enemy.EnemyStaticData();
        hf::SceneObject& root = enemy.Object();
        hf::Vec3 rankScale = _assets->LoadTemplate("Prefabs/Enemies/" + name).LocalScale();
        // The scale is set anew from the template's own, so whatever size the spawned enemy got
        // does not matter. The low end of the size range is used, but not below 0.5: a range
        // starting at 0.8 gives 0.8, one starting at 0 gives 0.5.
        root.SetLocalScale(rankScale * std::max(data.SizeRange.x, 0.5f));
        // Gives the physics a frame with the new scale before the rays are cast.
        Step();
        for (float height : {0.9f, 1.3f, 1.6f}) {
            hf::RaycastHit hit;
            // Starts 10 m to the left of the enemy and runs 30 m to the right. The mask admits
            // layer 6 alone, so the floor on layer 10 cannot be hit.
            bool met = physics.Raycast({-20, height, 10}, {1, 0, 0}, 30, 1 << 6, hit);
            // The collider is read only after a hit, and it must sit on the enemy's root object,
            // not on a child.
            EXPECT_TRUE(met && &hit.collider->Object() == &root) << name << " at " << height;
        }
        // The next rank spawns in the same spot, and this one would otherwise stand in its line of
        // fire.
        root.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace hive::test
