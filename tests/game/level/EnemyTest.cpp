#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/EngineContent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/inject/Container.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/animation/PersonageAnimatorController.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/enemies/EnemyFactory.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/pickables/ThrowConfig.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/EnemyCalculator.h"
#include "game/level/spawning/EnemyService.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// A player's health that can be made to refuse damage, as the undead player's does.
class GuardedHealth : public Health {
public:
    bool CanDamage() const override { return !guarded && Health::CanDamage(); }
    bool guarded = false;
};

/// The loop as an enemy reaches it: the static data and the soft events.
class EnemyLevelLoop : public FakeLevelLoop {
public:
    using FakeLevelLoop::FakeLevelLoop;
    hive::LevelSoftEventsController& SoftEventsController() override { return softEvents; }
    hive::LevelSoftEventsController softEvents;
};

/// Every enemy bites for the same damage.
struct FixedDamage : IEnemyCalculator {
    int EnemyDamageFor(EnemyTypeID) override { return damage; }
    int damage = 3;
};

/// Makes enemies' templates with injection and records the drops as bare items.
class DropFactory : public IGameFactory {
public:
    struct Drop {
        PickableItemTypeID type;
        hf::Vec3 from;
        hf::Vec3 to;
    };
    explicit DropFactory(hf::IResolver& resolver) : _resolver(resolver) {}
    Player& CreatePlayer(hf::Vec3, hf::Quat, hf::SceneObject&) override { throw Unused(); }
    hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) override {
        return hf::Instantiate(prefab, {.resolver = &_resolver});
    }
    PickableItem& CreatePickable(PickableItemTypeID type, hf::Vec3 position, hf::SceneObject& parent,
                                 const ThrowConfig* throwConfig) override {
        drops.push_back({type, position, throwConfig ? throwConfig->TargetPosition : position});
        hf::SceneObject& item = parent.GetRuntime().CreateObject("Item", &parent);
        return item.AddComponent<PickableItem>();
    }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3) override { throw Unused(); }
    hf::SceneObject& CreateGrenadeItem(GrenadeTypeID, hf::Vec3) override { throw Unused(); }
    std::vector<Drop> drops;

private:
    static hf::InvalidOperationError Unused() { return hf::InvalidOperationError("not made here"); }
    hf::IResolver& _resolver;
};

/// The area's objects, level camera and spawn points.
class SpawningArea : public CombatArea {
public:
    AreaCamera& Camera() const override {
        if (!camera) throw hf::InvalidOperationError("no camera in this area");
        return *camera;
    }
    hive::SpawnPointsContainer& SpawnPointsContainer() const override {
        if (!points) throw hf::InvalidOperationError("no spawn points in this area");
        return *points;
    }
    AreaCamera* camera = nullptr;
    hive::SpawnPointsContainer* points = nullptr;
};

/// A flat walkable floor, a bare player and the enemy service over the real enemy templates.
class EnemyTest : public LevelPerkTest {
protected:
    void SetUp() override {
        LevelPerkTest::SetUp();
        hf::AddEngineModules(Rt());
        Build();
        hf::AddPhysics(Rt(), _assets.get());
        _level = std::make_unique<EnemyLevelLoop>(StaticData(), *_weapons);
        _objects = &Rt().CreateObject("Objects").AddComponent<AreaObjects>();
        _area.objects = _objects;
        _factory = std::make_unique<DropFactory>(_container);
        _enemyFactory = std::make_unique<EnemyFactory>(*_assets, _container, StaticData());
        _players = std::make_unique<PlayerService>(_input);
        _service = std::make_unique<EnemyService>(_storage, *_enemyFactory, _area, StaticData(), *_players);
        _container.Bind<IStaticDataService>().FromInstance<IStaticDataService>(StaticData());
        _container.Bind<ISoundEffectService>().FromInstance<ISoundEffectService>(_sounds);
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<ILevelLoopService>().FromInstance<ILevelLoopService>(*_level);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(*_players);
        _container.Bind<IEnemyCalculator>().FromInstance<IEnemyCalculator>(_calculator);
        _container.Bind<IEnemyService>().FromInstance<IEnemyService>(*_service);
        _container.Bind<hf::AssetStore>().FromInstance(*_assets);

        hf::SceneObject& floor = Rt().CreateObject("Floor", &_objects->Root());
        floor.SetLayer(10);
        auto& box = floor.AddComponent<hf::BoxCollider>();
        box.SetSize({40, 1, 40});
        box.SetCenter({0, -0.5f, 0});
        ASSERT_TRUE(Rt().Module<hf::Navigation>().Bake());

        hf::SceneObject& body = Rt().CreateObject("Player", &_objects->Root());
        _playerHealth = &body.AddComponent<GuardedHealth>();
        _playerHealth->Init(100);
        _player = &body.AddComponent<Player>();
        hf::Fields fields;
        _player->Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = _playerHealth;
        _player->Character::Init();
        _players->SetPlayer(_player);
    }
    void TearDown() override {
        _container.Dispose();
        LevelPerkTest::TearDown();
    }
    Enemy& Spawn(EnemyTypeID type, hf::Vec3 at) {
        hf::SceneObject& point = Rt().CreateObject("Point", &_objects->Root());
        point.SetPosition(at);
        ManualSpawnZone::HardSpawner spawner;
        spawner.PointTransform = &point;
        spawner.EnemyTypeID = type;
        return *_service->CreateEnemies(spawner).front();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    static float FlatDistance(hf::Vec3 a, hf::Vec3 b) { return glm::length(hf::Vec2(a.x - b.x, a.z - b.z)); }

    hf::Container _container;
    CountedSounds _sounds;
    EnemyStorage _storage;
    SpawningArea _area;
    FixedDamage _calculator;
    InputService _input;
    std::unique_ptr<EnemyLevelLoop> _level;
    std::unique_ptr<DropFactory> _factory;
    std::unique_ptr<EnemyFactory> _enemyFactory;
    std::unique_ptr<PlayerService> _players;
    std::unique_ptr<EnemyService> _service;
    AreaObjects* _objects = nullptr;
    GuardedHealth* _playerHealth = nullptr;
    Player* _player = nullptr;
};

// Both families walk up to the player, rear up and bite; the damage lands on the clip's strike, not at the
// start of the wind-up, and then only once per strike.
TEST_F(EnemyTest, EachFamilyChasesThePlayerAndBitesOnTheStrike) {
    for (EnemyTypeID type : {EnemyTypeID::SpiderWorker, EnemyTypeID::SpiderSoldier_5}) {
        SCOPED_TRACE(hf::EnumName(type));
        _playerHealth->Init(100);
        Enemy& enemy = Spawn(type, {0, 0, 9});
        auto& animator = *enemy.AnimationDispatcher().Object().GetComponent<hf::Animator>();
        float reach = enemy.EnemyStaticData()->EnemyAttack.DistanceToAttack;
        std::vector<int> bites;
        int frame = 0;
        bool struck = false, heard = false;
        auto* biteSound = enemy.Object().Find("Visual/BiteSound")->GetComponent<hf::AudioSource>();
        _playerHealth->DamageRecieved().Connect(enemy, [&](int damage) {
            bites.push_back(frame);
            EXPECT_EQ(damage, _calculator.damage);
            struck = struck || animator.GetCurrentStateInfo(1).IsName("Strike");
        });
        for (; frame < 60 * 6; ++frame) {
            Step();
            heard = heard || biteSound->IsPlaying();
        }
        EXPECT_TRUE(heard) << "the bite is heard";
        EXPECT_LT(FlatDistance(enemy.Object().Position(), _player->Object().Position()), reach);
        ASSERT_GE(bites.size(), 2u);
        EXPECT_TRUE(struck) << "a bite lands during the strike clip";
        // A bite, then the reload: never faster than the reload after the clip's end.
        for (size_t i = 1; i < bites.size(); ++i) EXPECT_GE(bites[i] - bites[i - 1], 60);
        EXPECT_EQ(_playerHealth->Value(), 100 - _calculator.damage * static_cast<int>(bites.size()));
        enemy.Object().Destroy();
        Step();
    }
}

TEST_F(EnemyTest, NoBiteLandsWhileThePlayerCannotBeDamaged) {
    _playerHealth->guarded = true;
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 3});
    StepSeconds(4);
    EXPECT_LT(FlatDistance(enemy.Object().Position(), _player->Object().Position()), 1.5f);
    EXPECT_EQ(_playerHealth->Value(), 100);
}

TEST_F(EnemyTest, HitPointsFollowTheLevelsPowerRoundedHalfToEven) {
    struct Case {
        float power;
        int hitPoints;
    };
    // The worker starts with 10.
    for (Case c : {Case{0.25f, 2}, Case{0.01f, 1}, Case{0.75f, 8}, Case{1.5f, 15}}) {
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
    enemy.Deactivated().Connect(*_objects, [&](IAimTarget&) { ++deactivated; });
    auto* body = enemy.Object().Find("Visual/Model/Body")->GetComponent<hf::MeshRenderer>();
    auto defaultMaterial = body->SharedMaterial();
    ASSERT_EQ(_storage.EnemiesCount(), 1);

    enemy.Health().ApplyDamage(1);
    Step();
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/EnemyDamaged"));
    StepSeconds(0.3);
    EXPECT_EQ(body->SharedMaterial(), defaultMaterial);

    hf::Vec3 at = enemy.Object().Position();
    enemy.Health().ApplyDamage(100);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(_storage.EnemiesCount(), 0);
    EXPECT_FALSE(enemy.IsAlive());
    StepSeconds(0.1);
    EXPECT_TRUE(enemy.Object().Find("Visual/DeathSound")->GetComponent<hf::AudioSource>()->IsPlaying());
    EXPECT_FALSE(enemy.Object().GetComponent<hf::SphereCollider>()->Enabled());
    EXPECT_TRUE(enemy.AgentFollow().Agent().IsStopped());
    std::vector<DropFactory::Drop> dynamite;
    for (auto& d : _factory->drops)
        if (d.type == PickableItemTypeID::Dynamite) dynamite.push_back(d);
    ASSERT_EQ(dynamite.size(), 1u);
    float thrown = FlatDistance(dynamite[0].to, at);
    EXPECT_GE(thrown, 0.5f);
    EXPECT_LE(thrown, 1.5f);
    EXPECT_FALSE(enemy.PickableBag()->HasItem(PickableItemTypeID::Dynamite));

    hf::Ref<Enemy> gone = &enemy;
    StepSeconds(0.8);
    ASSERT_TRUE(gone);
    StepSeconds(0.2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(deactivated, 2);
    hf::SceneObject* burst = _objects->Root().Find("DeathBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->ActiveInHierarchy());
    hf::Ref<hf::SceneObject> burstRef = burst;
    StepSeconds(1.5);
    EXPECT_FALSE(burstRef) << "the burst removes itself once it has played";
}

TEST_F(EnemyTest, FreezingSlowsTheChaseByItsPowerForItsTime) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {0, 0, 15});
    auto& agent = enemy.AgentFollow().Agent();
    float speed = enemy.EnemyStaticData()->MoveSpeed;
    Step();
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    enemy.FreezeControl().Freeze(0.6f, 1);
    enemy.FreezeControl().Freeze(0.3f, 2);
    Step();
    EXPECT_FLOAT_EQ(enemy.FreezeControl().Power(), 0.6f);
    EXPECT_NEAR(agent.Speed(), speed * 0.4f, 1e-4f);
    StepSeconds(1.5);
    EXPECT_NEAR(agent.Speed(), speed * 0.4f, 1e-4f) << "the longer time holds";
    StepSeconds(0.7);
    EXPECT_EQ(enemy.FreezeControl().Power(), 0);
    EXPECT_FLOAT_EQ(agent.Speed(), speed);
    enemy.FreezeControl().Freeze(1.5f, 1);
    Step();
    EXPECT_EQ(agent.Speed(), 0);
}

TEST_F(EnemyTest, ASleepingEnemyWakesWhenThePlayerComesNear) {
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
    _area.camera = rig.GetComponent<AreaCamera>();
    hf::SceneObject& container = Rt().CreateObject("SpawnPoints", &_objects->Root());
    _area.points = &container.AddComponent<hive::SpawnPointsContainer>();
    std::vector<hf::Ref<SpawnPoint>> points;
    for (hf::Vec3 at : {hf::Vec3(2, 0, 2), hf::Vec3(-2, 0, -1), hf::Vec3(0, 0, 17), hf::Vec3(17, 0, 0),
                        hf::Vec3(-17, 0, 0), hf::Vec3(0, 0, -17), hf::Vec3(13, 0, 13), hf::Vec3(-13, 0, -13),
                        hf::Vec3(13, 0, -13), hf::Vec3(-13, 0, 13)}) {
        hf::SceneObject& point = Rt().CreateObject("Point", &container);
        point.SetPosition(at);
        points.emplace_back(&point.AddComponent<SpawnPoint>());
    }
    hf::Fields fields;
    _area.points->Describe(fields);
    *static_cast<std::vector<hf::Ref<SpawnPoint>>*>(fields.Find("_spawnPoints")->value) = points;
    const hf::Camera& camera = _area.camera->Camera();
    auto seen = [&](hf::Vec3 at) {
        hf::Vec3 v = camera.WorldToViewportPoint(at);
        return v.x > -0.125f && v.x < 1.125f && v.y > -0.125f && v.y < 1.125f;
    };
    ASSERT_TRUE(seen({2, 0, 2}) && seen({-2, 0, -1})) << "the two points by the player are in view";

    std::vector<Enemy*> group = _service->CreateEnemies(
        std::vector<EnemySpawnConfig>{{EnemyTypeID::SpiderWorker, 5}, {EnemyTypeID::SpiderSoldier, 4}});
    ASSERT_EQ(group.size(), 9u);
    EXPECT_EQ(_storage.EnemiesCount(), 9);
    std::vector<int> perPoint(points.size(), 0);
    for (Enemy* enemy : group) {
        hf::Vec3 at = enemy->Object().Position();
        size_t nearest = 0;
        for (size_t i = 1; i < points.size(); ++i)
            if (FlatDistance(points[i]->Position(), at) < FlatDistance(points[nearest]->Position(), at))
                nearest = i;
        EXPECT_LT(FlatDistance(points[nearest]->Position(), at), 0.3f);
        EXPECT_FALSE(seen(points[nearest]->Position())) << "no enemy appears in view";
        ++perPoint[nearest];
        hf::Vec3 toPlayer = glm::normalize(_player->Object().Position() - at);
        EXPECT_GT(glm::dot(enemy->Object().Forward(), toPlayer), 0.99f);
    }
    for (int count : perPoint) EXPECT_LE(count, EnemyService::MaxEnemiesInOneSpawnPoint);
}

// On dark ground an enemy shows its outline, and its own look again once it walks off.
TEST_F(EnemyTest, DarkGroundOutlinesTheEnemy) {
    hf::SceneObject& dark = Rt().CreateObject("DarkPatch", &_objects->Root());
    dark.SetLayer(10);
    dark.SetTag("Dark");
    auto& box = dark.AddComponent<hf::BoxCollider>();
    box.SetSize({40, 1, 10});
    box.SetCenter({0, -0.49f, 10});
    ASSERT_TRUE(Rt().Module<hf::Navigation>().Bake());
    Enemy& enemy = Spawn(EnemyTypeID::SpiderSoldier, {0, 0, 7});
    auto* body = enemy.Object().Find("Visual/Model/Body")->GetComponent<hf::MeshRenderer>();
    Step();
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/Outline"));
    StepSeconds(2.5);
    ASSERT_LT(enemy.Object().Position().z, 4.5f);
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/Lit"));
}

// A bullet's push is capped and fades: it halves in about 0.13 s and carries the enemy about 8 m.
TEST_F(EnemyTest, APushIsCappedAndFades) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    enemy.PutToSleep();
    auto& knockBack = *enemy.Object().GetComponent<TranslateKnockBack>();
    knockBack.Push({60, 0, 0});
    EXPECT_EQ(knockBack.PushMovement(), hf::Vec3(40, 0, 0));
    float startX = enemy.Object().Position().x;
    Step(8);
    EXPECT_NEAR(knockBack.PushMovement().x, 20, 2.5f);
    StepSeconds(2);
    EXPECT_LT(knockBack.PushMovement().x, 0.01f);
    EXPECT_NEAR(enemy.Object().Position().x - startX, 8, 0.5f);
    knockBack.Push({0, 0, 3});
    EXPECT_EQ(knockBack.PushMovement(), hf::Vec3(0, 0, 3)) << "a new push replaces what is left";
}

// The bar over an enemy: none at full health; a hit shows it, the fill jumps and the trail follows after
// 0.3 s at a fifth of the bar a second; a heal to full hides it again.
TEST_F(EnemyTest, TheBarShowsOnlyWhileHurtAndItsTrailFollows) {
    _service->SetEnemiesPower(10);  // 100 hit points
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    enemy.PutToSleep();
    hf::SceneObject& bar = *enemy.Object().Find("Info/Health/Bar");
    auto& fill = *bar.Find("Fill")->GetComponent<hf::Image>();
    auto& trail = *bar.Find("Trail")->GetComponent<hf::Image>();
    Step();
    EXPECT_FALSE(bar.ActiveSelf());
    enemy.Health().ApplyDamage(40);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 1);
    StepSeconds(0.55);
    EXPECT_NEAR(trail.FillAmount(), 0.9f, 0.03f);
    StepSeconds(2);
    EXPECT_FALSE(trail.Object().ActiveSelf()) << "the trail is hidden once it has caught up";
    enemy.Health().Heal(40);
    EXPECT_FALSE(bar.ActiveSelf());
}

// The row over an enemy holds one icon a carried item type, with that item's picture.
TEST_F(EnemyTest, CarriedItemsShowOneIconAType) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    hf::SceneObject& row = *enemy.Object().Find("Info/Carried");
    PickableBag& bag = *enemy.PickableBag();
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    bag.Collect(PickableItemTypeID::Card, 1);
    ASSERT_EQ(row.Children().size(), 2u);
    EXPECT_EQ(row.Children()[0]->GetComponent<hf::Image>()->GetSprite(),
              _assets->Load<hf::Sprite>(StaticData().ForPickable(PickableItemTypeID::Dynamite).Ico).get());
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    Step();
    EXPECT_EQ(row.Children().size(), 2u) << "one dynamite is left";
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    Step();
    ASSERT_EQ(row.Children().size(), 1u);
    EXPECT_EQ(row.Children()[0]->GetComponent<hf::Image>()->GetSprite(),
              _assets->Load<hf::Sprite>(StaticData().ForPickable(PickableItemTypeID::Card).Ico).get());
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
    for (Case c : {Case{0.5f, 1}, Case{1.25f, 1}, Case{1.35f, 2.3f}, Case{-0.35f, 2.3f}}) {
        hf::Ray ray = camera.ViewportToWorldRay({c.viewportX, 0.5f});
        hf::Vec3 onGround = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        enemy.Object().SetPosition(onGround);
        Step();
        EXPECT_NEAR(agent.Speed(), speed * c.speedMult, 1e-3f) << c.viewportX;
    }
}

// Every rank of both families on the rust-desert ground, in a walk, a bite, a hit and a death, drawn
// offscreen, each one where it stands. With HF_RENDER_SHOTS set to a folder, the picture is kept there for a
// look.
TEST_F(EnemyTest, EveryRankDraws) {
    hf::RenderSystem& render = hf::AddRenderModule(Rt(), *_assets);
    auto& ui = Rt().Module<hf::UiModule>();
    render.AddPass(hf::pass_order::Interface, [&ui](const hf::RenderView& view) {
        ui.Draw(hf::UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
    });
    hf::SceneObject& ground = Rt().CreateObject("Ground");
    auto& groundRenderer = ground.AddComponent<hf::MeshRenderer>();
    groundRenderer.SetModel(_assets->Load<hf::Model>("Models/Sample/Ground"), "Models/Sample/Ground");
    groundRenderer.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
    Rt().CreateObject("Sun").AddComponent<hf::SunLight>().Object().SetRotation(
        hf::QuatFromEuler({52, 20, 0}));
    hf::SceneObject& eye = Rt().CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 17, -11});
    eye.LookAt({0, 0, 4.5f});
    auto& camera = eye.AddComponent<hf::Camera>();
    camera.SetFieldOfView(40);
    camera.SetClearColor(hf::Color::FromHex("#C98B52"));
    _player->Object().SetPosition({0, 0, 30});

    const char* families[] = {"SpiderWorker", "SpiderSoldier"};
    std::vector<Enemy*> enemies;
    for (int row = 0; row < 2; ++row)
        for (int rank = 1; rank <= 5; ++rank) {
            std::string name = std::string(families[row]) + (rank == 1 ? "" : "_" + std::to_string(rank));
            EnemyTypeID type = *hf::EnumFromName<EnemyTypeID>(name);
            Enemy& enemy = Spawn(type, {row == 0 ? -1.9f : 1.9f, 0, static_cast<float>(rank - 1) * 2.6f});
            enemy.Object().SetRotation(hf::QuatFromEuler({0, 180, 0}));
            enemy.Object().SetLocalScale(hf::Vec3(1 + 0.06f * static_cast<float>(rank - 1)));
            enemy.PutToSleep();
            enemies.push_back(&enemy);
        }
    for (Enemy* enemy : enemies) enemy->AnimatorController()->SetSpeedAnimationMove(1);
    StepSeconds(0.3);
    enemies[1]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    enemies[6]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    enemies[3]->Health().ApplyDamage(enemies[3]->Health().MaxValue() / 3);
    enemies[8]->Health().ApplyDamage(enemies[8]->Health().MaxValue() / 2);
    enemies[9]->Health().ApplyDamage(enemies[9]->Health().MaxValue());
    StepSeconds(0.25);
    enemies[4]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    StepSeconds(0.2);
    // The bite rears up at the end of the wind-up.
    EXPECT_TRUE(enemies[4]
                    ->AnimationDispatcher()
                    .Object()
                    .GetComponent<hf::Animator>()
                    ->GetCurrentStateInfo(1)
                    .IsName("Strike"));

    enemies[2]->Health().ApplyDamage(1);  // in its hit flash
    Step();
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    render.SetTarget(w, h, hf::Vec4(0, 0, w, h));
    ASSERT_TRUE(render.Render());
    hf::Picture picture = hf::ReadScreen(w, h);
    // Each living spider stands out from the ground where its body is: its model drew.
    hf::Vec3 groundColour(0);
    for (int i = 0; i < 3; ++i) groundColour[i] = picture.rgba[static_cast<size_t>((20 * w + 20) * 4 + i)];
    for (size_t k = 0; k + 1 < enemies.size(); ++k) {
        hf::Vec3 v = camera.WorldToViewportPoint(enemies[k]->Object().Position() + hf::Vec3(0, 0.5f, 0));
        int cx = static_cast<int>(v.x * w), cy = static_cast<int>((1 - v.y) * h), unlike = 0;
        for (int y = cy - 10; y < cy + 10; ++y)
            for (int x = cx - 10; x < cx + 10; ++x) {
                const uint8_t* px = &picture.rgba[(static_cast<size_t>(y) * w + x) * 4];
                hf::Vec3 c(px[0], px[1], px[2]);
                if (glm::length(c - groundColour) > 80) ++unlike;
            }
        EXPECT_GT(unlike, 200) << enemies[k]->Object().Name() << " should stand out from the ground";
    }
    if (const char* keep = std::getenv("HF_RENDER_SHOTS")) {
        std::filesystem::create_directories(keep);
        hf::SavePng(picture, std::filesystem::path(keep) / "spiders-540x1180.png");
        // And as the player sees them, from the level camera's distance.
        eye.SetPosition(hf::Vec3(20, 28, -20) + hf::Vec3(0, 0, 5));
        eye.LookAt({0, 0, 5});
        ASSERT_TRUE(render.Render());
        hf::SavePng(hf::ReadScreen(w, h), std::filesystem::path(keep) / "spiders-level-camera-540x1180.png");
    }
    render.OnShutdown();
}

}  // namespace
}  // namespace hive::test
