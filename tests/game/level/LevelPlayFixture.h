#pragma once
// A running level over the real static data and templates: the real level loop with its per-level objects
// and task processor, the real game factory and physics, and stand-ins for the enemy service, the sounds
// and the haptics.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/data/PickableItemsCollection.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/level/GameFactory.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/CameraService.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/Health.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/pickables/ThrowConfig.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/profile/LevelManagerService.h"
#include "game/ui/UIFactory.h"

namespace hive::test {

class StandInEnemyService : public IEnemyService {
public:
    hf::Signal<Enemy&>& EnemyKilled() override { return killed; }
    IEnemyStorage& EnemyStorage() override { return storage; }
    void SetEnemiesPower(float) override {}
    void OnEnemyKilled(Enemy&) override {}
    /// Records what was asked for and makes nothing.
    std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig& config) override {
        asked.push_back(config);
        return {};
    }
    // Only the overload for a single config records its request; this one and the next return no
    // enemies and leave no trace.
    std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>&) override { return {}; }
    std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner&) override { return {}; }
    // Nothing in this class raises it, since OnEnemyKilled is empty. A test that wants a kill
    // reported raises it itself.
    hf::Signal<Enemy&> killed;
    // The namespace is needed because the method EnemyStorage hides the type of the same name
    // inside this class. The fixture passes this same object to the level loop, so both work on
    // one storage.
    hive::EnemyStorage storage;
    std::vector<EnemySpawnConfig> asked;
};

/// Counts what was played; plays nothing.
class CountingSounds : public ISoundEffectService {
public:
    const hive::GameSoundsCollection& GameSoundsCollection() const override { return sounds; }
    // Reports sound as enabled, so that code which asks first still goes on to make the calls
    // counted here.
    bool IsEnabled() const override { return true; }
    bool IsCoinsLoopPlayed() const override { return false; }
    void EnableSound() override {}
    void DisableSound() override {}
    void Click() override {}
    void CoinsLoop(bool) override {}
    void Victory() override {}
    void Heal() override {}
    void Wrong() override {}
    void Lose() override {}
    void Purchase() override {}
    void LevelUP() override {}
    void Upgrade() override {}
    void Coins() override { ++coins; }
    hf::AudioSource* GetSource(bool) override { return nullptr; }
    void TryPlaySound(const hf::AssetRef<hf::AudioClip>&, bool) override {}
    void TryPlaySound(const SoundPreset* preset, bool) override {
        // The preset is recognised by its address. Only ThrowItem from this object's own
        // collection counts; an equal copy, or a clip passed to the other overload, does not.
        if (preset == &sounds.ThrowItem) ++throws;
    }
    void Whoosh() override {}

    hive::GameSoundsCollection sounds;
    int coins = 0;
    int throws = 0;
};

// Only light impacts are counted, together with the flag of the latest one; the other effects are
// accepted and dropped.
class CountingHaptics : public IVibrationService {
public:
    bool IsEnabled() const override { return true; }
    void EnableVibrations() override {}
    void DisableVibrations() override {}
    void Selection(bool) override {}
    void LightImpact(bool iosOnly) override {
        ++light;
        lastIosOnly = iosOnly;
    }
    void MediumImpact(bool) override {}
    void SoftImpact(bool) override {}
    void HeavyImpact(bool) override {}
    void ContinuousHaptic(float, float, float, bool) override {}
    void TransientHaptic(float, float, bool) override {}
    void AdvancedHapticPattern(bool) override {}
    int light = 0;
    // Starts as true, so a test that expects false can pass only after a light impact was really
    // asked for.
    bool lastIosOnly = true;
};

/// The scenario and the object root of a test's scene; the other parts are not read.
class ScenarioArea : public AreaContext {
public:
    // Precondition: the pointer has been set. It starts as null, and SetUp fills in only the
    // object root, so a test that reads the scenario must assign one first.
    LevelScenarioContext& LevelScenario() const override { return *scenario; }
    AreaObjects& Objects() const override { return *objects; }
    LevelScenarioContext* scenario = nullptr;
    AreaObjects* objects = nullptr;
};

// The inherited Build must run before the rest of SetUp, which draws on the assets, static data
// and weapons of the base fixture.
class LevelPlayTest : public LevelPerkTest {
protected:
    void SetUp() override {
        LevelPerkTest::SetUp();
        Build();
        hf::AddEngineModules(Rt());
        hf::AddPhysics(Rt(), _assets.get());
        _container.Bind<IPickableStorage>().FromInstance(_pickables);
        _container.Bind<ISoundEffectService>().FromInstance(_sounds);
        _container.Bind<IVibrationService>().FromInstance(_haptics);
        _container.Bind<IStaticDataService>().FromInstance(StaticData());
        // The object root has to exist before the level starts, because the area returns it by
        // dereferencing the pointer.
        _area.objects = &Rt().CreateObject("Objects").AddComponent<AreaObjects>();
        _factory = std::make_unique<GameFactory>(*_assets, _container, StaticData(), _area, _pickables);
        _ui = std::make_unique<UIFactory>(*_assets, _container, StaticData());
        _levels = std::make_unique<LevelManagerService>(StaticData(), _progress, *_saveLoad);
        // The level is chosen before the loop is built on this manager and started.
        _levels->SelectLevel(0);
        _level = std::make_unique<LevelLoopService>(_enemies, _area, _enemies.storage, _players, StaticData(),
                                                    *_factory, _camera, _pickables, *_ui, *_levels, *_weapons,
                                                    _sounds, Rt());
        // The loop can be bound only now, since its constructor takes nearly everything made
        // above. Binding it before StartLevel lets objects made from then on find it.
        _container.Bind<ILevelLoopService>().FromInstance(*_level);
        _level->StartLevel();
    }

    /// The services that a player made by the factory and the scene pieces around it take.
    void BindPlayerServices() {
        // Kept out of SetUp, so a test calls this before it makes a player or a scene piece that
        // asks for one of these services.
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
    }
    /// A live object made from a template, with its services.
    hf::SceneObject& Make(const std::string& path, hf::Vec3 position = hf::Vec3(0)) {
        // Services are looked up while the template is being made, so whatever its components take
        // must be bound beforehand. Without a position the object stands at the origin.
        return hf::Instantiate(_assets->LoadTemplate(path), {.position = position, .resolver = &_container});
    }

    hf::Container _container;
    StandInEnemyService _enemies;
    ScenarioArea _area;
    InputService _input;
    // Members are built in the order of declaration, so this must stay below _input, which it is
    // constructed from.
    PlayerService _players{_input};
    PickableStorage _pickables;
    std::unique_ptr<GameFactory> _factory;
    CameraService _camera;
    CountingSounds _sounds;
    CountingHaptics _haptics;
    std::unique_ptr<UIFactory> _ui;
    std::unique_ptr<LevelManagerService> _levels;
    std::unique_ptr<LevelLoopService> _level;
};

}  // namespace hive::test
