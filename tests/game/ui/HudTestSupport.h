/*
 * Puts the display of a level under test with real profile services, real per-level objects and a
 * container that injects them into templates. The fixture's BuildLevel makes these in order of
 * dependence, because later ones take references to earlier ones. HudLevelLoop hands out the
 * wallet, experience, perks and messages itself and passes requests for tasks, target points, the
 * spawner and enemies on to a LevelLoopService that BuildLevel starts last. A test then makes
 * templates with Make, and reads the effects from the services or from the recorders' lists.
 */
#pragma once
// The interface of a running level: the real per-level objects, perk service and templates, with the
// state machines, the conductor and the area replaced by recorders.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "game/analytics/AnalyticService.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/flow/GameStateConductor.h"
#include "game/level/GameFactory.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraService.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/BattleStateSwitch.h"
#include "game/ui/UiGameFixture.h"

namespace hive::test {

/// Writes every design event as its segments joined by spaces.
struct RecordedAnalytics : AnalyticService {
    // In the order of sending. The segments cannot be told apart again once joined: ("a b", "c")
    // and ("a", "b c") both give "a b c".
    std::vector<std::string> events;
    void SendDesignEvent(const std::string& a, const std::string& b) override {
        events.push_back(a + " " + b);
    }
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) override {
        events.push_back(a + " " + b + " " + c);
    }
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override {
        events.push_back(a + " " + b + " " + c + " " + d);
    }
};

/// Records the moves asked of the machines; `perkCollectActive` stands for a level-up waiting.
struct RecordedStates : IBattleStateSwitch, ILevelStateSwitch, IGameStateConductor {
    // One list serves the three interfaces, so a test can also check the order between a battle
    // move, a level move and a restart.
    std::vector<std::string> entered;
    bool perkCollectActive = false;
    void EnterPlayBattleState() override { entered.push_back("Play"); }
    void EnterPauseBattleState() override { entered.push_back("Pause"); }
    bool IsPerkCollectActive() const override { return perkCollectActive; }
    void EnterContinueLevelState() override { entered.push_back("Continue"); }
    // This call and the lobby and game loop ones below are accepted without an entry, so a test
    // cannot observe them through `entered`.
    void OnLoadProgress() override {}
    void OnGameRestart() override { entered.push_back("Restart"); }
    void EnterLobbyState() override {}
    void EnterGameLoopState() override {}
};

/// The area as the display reads it: the camera of a real rig, and the scenario a test sets.
struct HudRigArea : IAreaContext {
    // Not owned: it belongs to the rig object in the scene. BuildLevel sets it, and Camera() may
    // be called only after that, as it dereferences the pointer directly.
    AreaCamera* camera = nullptr;
    // Not owned, and null until a test sets it; LevelScenario() throws while it is null.
    LevelScenarioContext* scenario = nullptr;
    AreaCamera& Camera() const override { return *camera; }
    // Throwing makes a display that starts to read the world, the objects or the spawn points fail
    // its test at once, where a silent dummy would hide the new dependence.
    AreaWorld& World() const override { throw hf::InvalidOperationError("no world"); }
    AreaObjects& Objects() const override { throw hf::InvalidOperationError("no objects"); }
    LevelScenarioContext& LevelScenario() const override {
        if (!scenario) throw hf::InvalidOperationError("no scenario");
        return *scenario;
    }
    hive::SpawnPointsContainer& SpawnPointsContainer() const override {
        throw hf::InvalidOperationError("no spawn points");
    }
    void Construct(IGameFactory&) override {}
};

/// One level's objects, made anew by `NewLevel`; the tasks, the highlighted targets and the spawner are
/// those of the real level loop `tasks`.
class HudLevelLoop : public ILevelLoopService {
public:
    // The services are kept by reference and have to outlive the loop. `level` is filled from the
    // parameter and not from `_staticData`, because it is declared earlier and is therefore
    // initialised before that reference.
    HudLevelLoop(IStaticDataService& staticData, IWeaponsService& weapons, IPlayerService& players,
                 IAreaContext& area)
        : level(staticData.ForLevel(0)),
          _staticData(staticData),
          _weapons(weapons),
          _players(players),
          _area(area) {
        // Runs in the body, when the references are bound: the experience controller takes
        // `_staticData`, and the perk service takes the loop itself.
        NewLevel();
    }
    // Replaces the five per-level objects, so references taken from the loop earlier no longer
    // hold and a view bound to them has to be made again. `level` and `tasks` are left as they
    // are, which means that a test's edits to the level data survive.
    void NewLevel() {
        // The perk service is built on this loop and can reach the other objects through it. It
        // therefore goes before they are replaced and comes back after the last of them exists.
        perks.reset();
        wallet = std::make_unique<hive::LevelWallet>();
        experience = std::make_unique<LevelExperienceController>(_staticData);
        notifications = std::make_unique<LevelTextNotificationService>();
        softEvents = std::make_unique<LevelSoftEventsController>();
        perks = std::make_unique<hive::LevelPerkService>(*this);
    }

    hive::LevelWallet& LevelWallet() override { return *wallet; }
    LevelExperienceController& ExperienceController() override { return *experience; }
    LevelSoftEventsController& SoftEventsController() override { return *softEvents; }
    LevelTextNotificationService& NotificationService() override { return *notifications; }
    hive::LevelPerkService& LevelPerkService() override { return *perks; }
    // Hands out the public copy, so a change that a test makes to `level` is what the readers see.
    const LevelStaticData& CurrentLevelData() const override { return level; }
    IStaticDataService& StaticData() override { return _staticData; }
    IWeaponsService& WeaponsService() override { return _weapons; }
    IPlayerService& PlayerService() override { return _players; }
    IAreaContext& AreaContext() override { return _area; }

    // The clock stands at 0, and this class does not raise the signal below by itself.
    int SecondsOnLevel() const override { return 0; }
    hf::Signal<>& OnTimeChanged() override { return _timeChanged; }
    hive::LevelStatsController& LevelStatsController() override { throw Unused("LevelStatsController"); }
    // Answered by the real loop behind `tasks`, as are the target points, the spawner and the
    // enemies below. Before BuildLevel has set `tasks`, these throw.
    hive::LevelTasksProcessor& TasksProcessor() override { return Tasks().TasksProcessor(); }
    hive::TargetPointsController& TargetPointsController() override {
        return Tasks().TargetPointsController();
    }
    hive::EnemySpawner& EnemySpawner() override { return Tasks().EnemySpawner(); }
    IEnemyService& EnemyService() override { return Tasks().EnemyService(); }
    IPickableStorage& PickableStorage() override { throw Unused("PickableStorage"); }
    const hive::LastLevelRecord* LastLevelRecord() const override { return nullptr; }
    // The life cycle calls do nothing here. The real loop is started by BuildLevel directly, not
    // through this object.
    void StartLevel() override {}
    void ActivateLevel() override {}
    void OnLevelCompleted(const RewardContainer&) override {}
    void OnLevelFailed(const RewardContainer&) override {}
    void StopLevelLoop() override {}
    void Update() override {}

    // A copy of the data of level 0, open to edits by tests.
    LevelStaticData level;
    std::unique_ptr<hive::LevelWallet> wallet;
    std::unique_ptr<LevelExperienceController> experience;
    std::unique_ptr<LevelTextNotificationService> notifications;
    std::unique_ptr<LevelSoftEventsController> softEvents;
    // Declared after the four objects above, so it is destroyed before them.
    std::unique_ptr<hive::LevelPerkService> perks;
    // Not owned. It starts null because this loop is made before the real one exists.
    ILevelLoopService* tasks = nullptr;

private:
    ILevelLoopService& Tasks() const {
        if (!tasks) throw Unused("the level's tasks");
        return *tasks;
    }
    // Returns the error instead of throwing it, so the `throw` stands in the calling method and
    // that method needs no return value after it. For "PickableStorage" the text reads
    // "PickableStorage is not read by the display".
    static hf::InvalidOperationError Unused(const char* what) {
        return hf::InvalidOperationError(std::string(what) + " is not read by the display");
    }

    hf::Signal<> _timeChanged;
    IStaticDataService& _staticData;
    IWeaponsService& _weapons;
    IPlayerService& _players;
    IAreaContext& _area;
};

/// Binds what the display and the level's windows take, over a default profile.
class HudTest : public UiGameTest {
protected:
    // Call it before Make or any window: the bindings that the templates take and the loop behind
    // the tasks exist only at its end.
    void BuildLevel() {
        Build();
        _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        // The profile is set before the wallet and weapons services are made, so they start over
        // one that exists.
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _wallet = std::make_unique<WalletService>(_progress, *_saveLoad);
        _weapons = std::make_unique<WeaponsService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
        // The scene owns the rig; the fixture keeps just a pointer to its camera.
        hf::SceneObject& rig = hf::Instantiate(_assets->LoadTemplate("Prefabs/CameraRig"));
        _area.camera = rig.GetComponent<AreaCamera>();
        _loop = std::make_unique<HudLevelLoop>(StaticData(), *_weapons, _players, _area);
        _levels = std::make_unique<LevelManagerService>(StaticData(), _progress, *_saveLoad);
        // Level 0 is also the level whose data HudLevelLoop copies. The two have to name the same
        // level, or the display and the real loop would run on different data.
        _levels->SelectLevel(0);
        _container.Bind<ILevelLoopService>().FromInstance<ILevelLoopService>(*_loop);
        // The same recorder is bound under three interfaces, so whichever one a window asks for,
        // its calls end up in one list.
        _container.Bind<IBattleStateSwitch>().FromInstance<IBattleStateSwitch>(_states);
        _container.Bind<ILevelStateSwitch>().FromInstance<ILevelStateSwitch>(_states);
        _container.Bind<IGameStateConductor>().FromInstance<IGameStateConductor>(_states);
        _container.Bind<IAnalyticsTracker>().FromInstance<IAnalyticsTracker>(_tracker);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        // The factory takes the container, and the container is then given the factory, so it can
        // be bound only after it has been made.
        _gameFactory = std::make_unique<GameFactory>(*_assets, _container, StaticData(), _area, _pickables);
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_gameFactory);
        _tasksLoop = std::make_unique<LevelLoopService>(
            _enemies, _area, _enemies.storage, _players, StaticData(), *_gameFactory, _cameraService,
            _pickables, *_factory, *_levels, *_weapons, _sounds, Rt());
        _tasksLoop->StartLevel();
        // Linked after the start. Up to this line HudLevelLoop throws when asked for tasks,
        // targets, the spawner or enemies.
        _loop->tasks = _tasksLoop.get();
    }
    /// A copy of a template by resource path, injected, at the root of the scene.
    hf::SceneObject& Make(const std::string& path) {
        // With no parent set the copy stands at the root; the resolver is what lets its components
        // take the services bound by BuildLevel.
        hf::InstantiateOptions options;
        options.resolver = &_container;
        return hf::Instantiate(_assets->LoadTemplate(path), options);
    }
    // Levels count from 1: level 1 is index 0 and level 2 is index 1. The range is not checked
    // here, and a level of 0 would turn into a huge index, so pass a level that the chain has.
    const PerkStaticData& PerkOf(PerkChainTypeID chain, int level) {
        return *StaticData().ForPerkChain(chain).AllPerks()[static_cast<size_t>(level - 1)];
    }

    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    RecordedAnalytics _analytics;
    // Has to stay below `_analytics`, which its initialiser refers to; `_players` stands below
    // `_input` for the same reason.
    AnalyticsTracker _tracker{_analytics};
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<WalletService> _wallet;
    std::unique_ptr<WeaponsService> _weapons;
    InputService _input;
    PlayerService _players{_input};
    HudRigArea _area;
    PickableStorage _pickables;
    std::unique_ptr<GameFactory> _gameFactory;
    RecordedStates _states;
    std::unique_ptr<HudLevelLoop> _loop;
    StandInEnemyService _enemies;
    CameraService _cameraService;
    std::unique_ptr<LevelManagerService> _levels;
    // Declared last and so destroyed first, while the factory, the levels, the enemies and the
    // other members that it was given are still alive.
    std::unique_ptr<LevelLoopService> _tasksLoop;
};

}  // namespace hive::test
