#pragma once
// Enemies made by the real service from the real templates, on a flat walkable floor, chasing a bare player.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineContent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/inject/Container.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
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

namespace hive::test {

/// A player's health that can be made to refuse damage, as the undead player's does.
class GuardedHealth : public Health {
public:
    // The guard is an extra refusal: with it off, the ordinary rule of Health still decides.
    bool CanDamage() const override { return !guarded && Health::CanDamage(); }
    bool guarded = false;
};

/// The loop as an enemy reaches it: the static data and the soft events.
class EnemyLevelLoop : public FakeLevelLoop {
public:
    using FakeLevelLoop::FakeLevelLoop;
    // Hands out the loop's own member, so the reference is good for as long as the loop lives.
    hive::LevelSoftEventsController& SoftEventsController() override { return softEvents; }
    hive::LevelSoftEventsController softEvents;
};

/// Every enemy bites for the same damage.
struct FixedDamage : IEnemyCalculator {
    // Read at the time of the call, so a test may change the field between bites and compare
    // against the same field.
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
    // Keeps a reference, so the resolver must outlive the factory.
    explicit DropFactory(hf::IResolver& resolver) : _resolver(resolver) {}
    // Having no display is a valid answer here, while asking for one to be created throws and so
    // shows up in the test.
    hive::GameHud* GameHud() const override { return nullptr; }
    hive::GameHud& CreateGameHud() override { throw hf::InvalidOperationError("no display in this test"); }
    Player& CreatePlayer(hf::Vec3, hf::Quat, hf::SceneObject&) override { throw Unused(); }
    hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) override {
        // Instantiated with the resolver so that the copy's components are injected from the
        // test's container.
        return hf::Instantiate(prefab, {.resolver = &_resolver});
    }
    PickableItem& CreatePickable(PickableItemTypeID type, hf::Vec3 position, hf::SceneObject& parent,
                                 const ThrowConfig* throwConfig) override {
        // An item thrown lands at the throw's target; one without a throw lands where it was made,
        // so from and to are equal.
        drops.push_back({type, position, throwConfig ? throwConfig->TargetPosition : position});
        // The caller needs a reference to a real component, so an otherwise empty object under the
        // given parent carries it. The type is kept in the record alone.
        hf::SceneObject& item = parent.GetRuntime().CreateObject("Item", &parent);
        return item.AddComponent<PickableItem>();
    }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3) override { throw Unused(); }
    hf::SceneObject& CreateGrenadeItem(GrenadeTypeID, hf::Vec3) override { throw Unused(); }
    SpawnPlayerScenarioObject& CreateSpawnObject() override { throw Unused(); }
    std::vector<Drop> drops;

private:
    // Returns the error instead of throwing it, so that callers write the throw themselves and
    // need no return value after it.
    static hf::InvalidOperationError Unused() { return hf::InvalidOperationError("not made here"); }
    hf::IResolver& _resolver;
};

/// The area's objects, level camera and spawn points.
class SpawningArea : public CombatArea {
public:
    AreaCamera& Camera() const override {
        // The result is a reference and cannot be null, so a test that forgot to set the camera
        // gets a clear error at this point. The spawn points below work the same way.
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
        // Takes the enemy factory and the players by reference, so both have to be made first.
        _service = std::make_unique<EnemyService>(_storage, *_enemyFactory, _area, StaticData(), *_players);
        // The container is given objects that already exist and that the fixture or its base
        // holds. The bindings come before any spawn, because enemies are injected while they are
        // being made.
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
        // Lowering the centre by half the thickness puts the walking surface at y = 0, reaching
        // from -20 to 20 in x and z.
        box.SetSize({40, 1, 40});
        box.SetCenter({0, -0.5f, 0});
        // Baked once the floor is there. A test that adds more ground or obstacles has to bake
        // again.
        ASSERT_TRUE(Rt().Module<hf::Navigation>().Bake());

        hf::SceneObject& body = Rt().CreateObject("Player", &_objects->Root());
        // The guarded health sits on the player's own object and is linked to the player through
        // its described fields below; the cast there must name the field's exact type.
        _playerHealth = &body.AddComponent<GuardedHealth>();
        _playerHealth->Init(100);
        _player = &body.AddComponent<Player>();
        hf::Fields fields;
        _player->Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = _playerHealth;
        // The qualified name calls Character's own Init even if Player overrides it. The health is
        // linked beforehand, so it is in place when this runs.
        _player->Character::Init();
        // From here on, whatever asks the player service finds this player.
        _players->SetPlayer(_player);
    }
    void TearDown() override {
        // The container is disposed of first, before the base takes down what it set up.
        _container.Dispose();
        LevelPerkTest::TearDown();
    }
    // Spawns through the manual spawner, which names its place, so no camera or spawn points are
    // needed in the area. The result is taken from the front of the returned list, which must hold
    // at least one enemy.
    Enemy& Spawn(EnemyTypeID type, hf::Vec3 at) {
        hf::SceneObject& point = Rt().CreateObject("Point", &_objects->Root());
        point.SetPosition(at);
        ManualSpawnZone::HardSpawner spawner;
        spawner.PointTransform = &point;
        spawner.EnemyTypeID = type;
        return *_service->CreateEnemies(spawner).front();
    }
    // Adding a half rounds to the nearest frame. Plain truncation could lose one when a product
    // such as 0.7 * 60 falls just below 42.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Leaves out the height, so an enemy on top of a crate and an item on the floor directly
    // beneath it are 0 apart.
    static float FlatDistance(hf::Vec3 a, hf::Vec3 b) { return glm::length(hf::Vec2(a.x - b.x, a.z - b.z)); }

    hf::Container _container;
    ShotSounds _sounds;
    EnemyStorage _storage;
    SpawningArea _area;
    FixedDamage _calculator;
    InputService _input;
    // Members are destroyed in reverse order, so the service goes before the players, the factory,
    // the area and the storage that it was given by reference.
    std::unique_ptr<EnemyLevelLoop> _level;
    std::unique_ptr<DropFactory> _factory;
    std::unique_ptr<EnemyFactory> _enemyFactory;
    std::unique_ptr<PlayerService> _players;
    std::unique_ptr<EnemyService> _service;
    // These three point to components that belong to objects in the runtime; the fixture does not
    // delete them, and they are null until SetUp has run.
    AreaObjects* _objects = nullptr;
    GuardedHealth* _playerHealth = nullptr;
    Player* _player = nullptr;
};

}  // namespace hive::test
