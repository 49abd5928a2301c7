/*
 * Builds the level that the player tests run in. SetUp makes the physics, camera rig, ground and
 * level loop first, then binds the services in the container, so a player made afterwards gets its
 * dependencies from there. The fakes share one pattern: they answer with fixed or empty values and
 * leave public fields that a test sets or reads. MakePlayer and ArmedPlayer are the two ways to
 * get a player, and both need SetUp to have finished.
 */
#pragma once
// The real player template in a running level: the real level loop, perks, input and camera rig, with the
// outside world (sound, haptics, enemies, the factory) faked.
#include <string>
#include <vector>

#include "engine/EngineContent.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/level/GameFactory.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraService.h"
#include "game/level/characters/Health.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/level/weapons/AttackControl.h"
#include "game/profile/LevelManagerService.h"
#include "game/ui/UIFactory.h"

namespace hive::test {

/// A stick held where the test puts it.
class HeldStick : public hf::Tracked, public IInputDevice {
public:
    // All three getters read the one field, so the axes and the direction can't disagree. The
    // value stays until a test changes it.
    float Horizontal() const override { return direction.x; }
    float Vertical() const override { return direction.y; }
    hf::Vec2 Direction() const override { return direction; }
    hf::Vec2 direction{0};
};

/// Writes down the haptics asked for.
class RecordedVibration : public IVibrationService {
public:
    bool IsEnabled() const override { return true; }
    void EnableVibrations() override {}
    void DisableVibrations() override {}
    void Selection(bool) override { log.push_back("selection"); }
    // The iosOnly flag is kept in the text, so a test that expects "light" also fails when the
    // impact was asked for on iOS alone.
    void LightImpact(bool iosOnly) override { log.push_back(iosOnly ? "light ios" : "light"); }
    void MediumImpact(bool iosOnly) override { log.push_back(iosOnly ? "medium ios" : "medium"); }
    void SoftImpact(bool) override { log.push_back("soft"); }
    void HeavyImpact(bool iosOnly) override { log.push_back(iosOnly ? "heavy ios" : "heavy"); }
    // These three leave nothing in the log, so a test can't tell from it whether they were called.
    void ContinuousHaptic(float, float, float, bool) override {}
    void TransientHaptic(float, float, bool) override {}
    void AdvancedHapticPattern(bool) override {}
    std::vector<std::string> log;
};

/// Counts the effects that the player asks for and plays nothing.
class CountedSounds : public ISoundEffectService {
public:
    // A default-made collection that nothing here fills.
    const hive::GameSoundsCollection& GameSoundsCollection() const override { return _sounds; }
    bool IsEnabled() const override { return true; }
    bool IsCoinsLoopPlayed() const override { return false; }
    void EnableSound() override {}
    void DisableSound() override {}
    void Click() override {}
    void CoinsLoop(bool) override {}
    void Victory() override {}
    void Heal() override { ++heals; }
    void Wrong() override {}
    void Lose() override {}
    void Purchase() override {}
    void LevelUP() override { ++levelUps; }
    void Upgrade() override {}
    void Coins() override {}
    // Callers get null and have to cope with having no source.
    hf::AudioSource* GetSource(bool) override { return nullptr; }
    void TryPlaySound(const hf::AssetRef<hf::AudioClip>&, bool) override {}
    void TryPlaySound(const SoundPreset*, bool) override {}
    void Whoosh() override {}
    int heals = 0, levelUps = 0;

private:
    hive::GameSoundsCollection _sounds;
};

// An enemy service that spawns nothing and ignores kills. Its storage is a real one, so a test can
// add an enemy by hand and the player's side will find it there.
class NoEnemies : public IEnemyService {
public:
    hf::Signal<Enemy&>& EnemyKilled() override { return killed; }
    IEnemyStorage& EnemyStorage() override { return storage; }
    void SetEnemiesPower(float) override {}
    void OnEnemyKilled(Enemy&) override {}
    std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig&) override { return {}; }
    std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>&) override { return {}; }
    std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner&) override { return {}; }
    // Nothing here raises this signal; a test that needs a kill has to raise it itself.
    hf::Signal<Enemy&> killed;
    hive::EnemyStorage storage;
};

/// The level camera is the rig the test made.
class RigArea : public AreaContext {
public:
    AreaCamera& Camera() const override { return *camera; }
    AreaObjects& Objects() const override { return *objects; }
    // Both pointers are null until PlayerTest::SetUp sets them, and the getters dereference them
    // unchecked, so neither getter may be called earlier.
    AreaCamera* camera = nullptr;
    AreaObjects* objects = nullptr;
};

// The base fixture for tests with a real player. The assets, weapons, progress and save-load
// members used here come from LevelPerkTest, so its SetUp has to run first.
class PlayerTest : public LevelPerkTest {
protected:
    void SetUp() override {
        LevelPerkTest::SetUp();
        hf::AddEngineModules(Rt());
        Build();
        hf::AddPhysics(Rt(), _assets.get());
        hf::SceneObject& rig = hf::Instantiate(_assets->LoadTemplate("Prefabs/CameraRig"));
        _area.camera = rig.GetComponent<AreaCamera>();
        hf::SceneObject& ground = Rt().CreateObject("Ground");
        ground.SetLayer(hf::layer::Ground);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the players are
        // put by default. It reaches 100 units each way.
        ground.SetPosition({0, -0.5f, 0});
        ground.AddComponent<hf::BoxCollider>().SetSize({200, 1, 200});
        _ui = std::make_unique<UIFactory>(*_assets, _container, StaticData());
        _factory = std::make_unique<GameFactory>(*_assets, _container, StaticData(), _area, _pickables);
        _levelRoot = &Rt().CreateObject("Level");
        // The factory already holds a reference to _area, so the objects may be set after it is
        // made, but they have to be there before anything asks for Objects().
        _area.objects = &Rt().CreateObject("Objects").AddComponent<AreaObjects>();
        _levels = std::make_unique<LevelManagerService>(StaticData(), _progress, *_saveLoad);
        // The level is chosen before the loop service is built and started on top of the level
        // manager.
        _levels->SelectLevel(0);
        _level = std::make_unique<LevelLoopService>(_enemies, _area, _enemies.storage, _players, StaticData(),
                                                    *_factory, _camera, _pickables, *_ui, *_levels, *_weapons,
                                                    _sounds, Rt());
        _level->StartLevel();
        // The container is handed instances that the fixture owns. The bindings come after the
        // loop service exists, as it is one of them, and before any player is made with the
        // container as its resolver.
        _container.Bind<IGameFactory>().FromInstance(*_factory);
        _container.Bind<IStaticDataService>().FromInstance(StaticData());
        _container.Bind<ILevelLoopService>().FromInstance(*_level);
        _container.Bind<ISoundEffectService>().FromInstance(_sounds);
        _container.Bind<IVibrationService>().FromInstance(_vibration);
        _container.Bind<IInputService>().FromInstance(_input);
        _container.Bind<IAreaContext>().FromInstance(_area);
        _container.Bind<IPlayerService>().FromInstance(_players);
        // The same storage that _enemies returns, so an enemy added there is seen by whoever gets
        // it from the container.
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        // The device is in place before the input is enabled, so the input does not run without a
        // stick.
        _input.SetInputDevice(&_stick);
        _input.Enable();
    }
    /// The player as the level states make it: from its template, set up, with full health.
    Player& MakePlayer(hf::Vec3 at = {0, 0, 0}, int maxHealth = 100) {
        // The container is passed as the resolver, which gives the components their services. The
        // rotation is the identity, with w first. This player gets no weapon.
        auto& made =
            hf::Instantiate(_assets->LoadTemplate("Prefabs/Player"),
                            {.position = at, .rotation = hf::Quat(1, 0, 0, 0), .resolver = &_container});
        Player& player = *made.GetComponent<Player>();
        // The player is set up before its health. The health may replace maxHealth with a higher
        // or lower maximum when a perk changes it.
        player.Init();
        player.Health().Init(maxHealth);
        return player;
    }
    /// The player as a level start makes it: by the game factory, set up, with full health and the
    /// equipped weapon in its hands.
    Player& ArmedPlayer(hf::Vec3 at = {0, 0, 0}) {
        // Unlike MakePlayer, this puts the player under the area's objects root and takes no
        // maximum health.
        Player& player = _factory->CreatePlayer(at, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        player.AttackControl().EquipWeapon(_weapons->GetWeaponStaticData(_weapons->EquippedWeapon()));
        return player;
    }
    // The tilt is reset to 45 degrees on each call, so only the yaw differs between cases.
    void SetCameraYaw(float yaw) { _area.camera->Object().SetEulerAngles({45, yaw, 0}); }

    // The order of these members matters. _players is built from _input, so _input comes first.
    // Members are destroyed in reverse, so _level goes before the services, storages and factory
    // it was given references to, and the container goes last.
    hf::Container _container;
    HeldStick _stick;
    InputService _input;
    PlayerService _players{_input};
    RecordedVibration _vibration;
    CountedSounds _sounds;
    NoEnemies _enemies;
    std::unique_ptr<GameFactory> _factory;
    hf::SceneObject* _levelRoot = nullptr;
    RigArea _area;
    CameraService _camera;
    PickableStorage _pickables;
    std::unique_ptr<UIFactory> _ui;
    std::unique_ptr<LevelManagerService> _levels;
    std::unique_ptr<LevelLoopService> _level;
};

}  // namespace hive::test
