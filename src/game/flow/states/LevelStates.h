/*
 * Each state derives from `IState` and `ILevelState`, and the two that need frame updates, the
 * loop and the lose state, add `IUpdatable`. The states hold their services by reference and leave
 * their lifetime to others. What they own is small: a `PlayerSetUp` in the start and continue
 * states, the composite of controllers in the loop state, and the reward in the two result states.
 * HUD and windows are scene objects, so they are held through `hf::Ref` and checked before use.
 */
#pragma once
// The five states of the level machine: start, loop, lose, continue and victory.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/LevelStaticData.h"
#include "game/flow/StateMachine.h"

namespace hf {
class Runtime;
}

namespace hive {

// Declarations are enough for these types, since the classes below name them only as references,
// `hf::Ref` targets or the target of a `unique_ptr`. The .cpp includes the full headers.
class BattleStateMachine;
class CompositeLevelController;
class GameHud;
class IAnalyticsTracker;
class IAreaContext;
class ICameraService;
class IEnemyStorage;
class IGameFactory;
class IInputService;
class ILevelLoopService;
class ILevelManagerService;
class IPlayerService;
class IStaticDataService;
class IWalletService;
class IWeaponsService;
class IWindowService;
class LevelLoseController;
class LevelPerkCollectController;
class LevelStateMachine;
class LoseWindow;
class Player;
class VictoryLevelController;
class VictoryWindow;

/// What the start and the continue share: making the player and pointing the camera at it.
class PlayerSetUp {
public:
    // Stores references and does no work, so a state can build it in its initialiser list. The
    // services must outlive it.
    PlayerSetUp(IGameFactory& gameFactory, IPlayerService& playerService, IAreaContext& areaContext,
                ICameraService& cameraService, IStaticDataService& staticData,
                IWeaponsService& weaponsService)
        : _gameFactory(gameFactory),
          _playerService(playerService),
          _areaContext(areaContext),
          _cameraService(cameraService),
          _staticData(staticData),
          _weaponsService(weaponsService) {}

    /// Creates, initialises and registers the player at `position`; a start also pins it there.
    Player& InitPlayer(hf::Vec3 position, bool isStart);
    // Call it after each `InitPlayer`; until then the camera controller has not been given the new
    // player as its target.
    void InitCamera(Player& player);

private:
    IGameFactory& _gameFactory;
    IPlayerService& _playerService;
    IAreaContext& _areaContext;
    ICameraService& _cameraService;
    IStaticDataService& _staticData;
    IWeaponsService& _weaponsService;
};

/// The level's reward for the share of its tasks completed, with the level wallet's takings.
RewardContainer GetReward(ILevelLoopService& levelLoopService, float multiplier);

// Entry state of a level: brings in a player at the area's spawn point and moves straight on to
// the loop. `Exit` is empty because the state holds nothing that needs undoing.
class StartLevelState : public IState, public ILevelState {
public:
    StartLevelState(BattleStateMachine& battleStateMachine, LevelStateMachine& levelStateMachine,
                    IGameFactory& gameFactory, IPlayerService& playerService, IAreaContext& areaContext,
                    ICameraService& cameraService, IStaticDataService& staticData,
                    ILevelLoopService& levelLoopService, IWeaponsService& weaponsService,
                    ILevelManagerService& levelManager, IAnalyticsTracker& analytics);
    void Enter() override;
    void Exit() override {}

private:
    BattleStateMachine& _battleStateMachine;
    LevelStateMachine& _levelStateMachine;
    IAreaContext& _areaContext;
    ILevelLoopService& _levelLoopService;
    ILevelManagerService& _levelManager;
    IAnalyticsTracker& _analytics;
    // Takes the player, camera, factory, balance and weapon services straight from the
    // constructor's arguments, which is why the state has no fields of its own for them.
    PlayerSetUp _setUp;
};

// The state in which the level is played. `Enter` and `Exit` are a pair: the controllers switched
// on by one are switched off by the other.
class LevelLoopState : public IState, public IUpdatable, public ILevelState {
public:
    LevelLoopState(ILevelLoopService& levelLoopService, LevelLoseController& loseController,
                   LevelPerkCollectController& perkCollectController,
                   VictoryLevelController& victoryController, BattleStateMachine& battleStateMachine,
                   IGameFactory& gameFactory, IInputService& inputService);
    ~LevelLoopState() override;
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void InitHud();

    ILevelLoopService& _levelLoopService;
    BattleStateMachine& _battleStateMachine;
    IGameFactory& _gameFactory;
    IInputService& _inputService;
    // Groups the lose, victory and perk controllers so that one call switches all three. Owned
    // here, unlike the controllers themselves.
    std::unique_ptr<CompositeLevelController> _controllers;
    // Empty until the first `Enter`. It does not keep the HUD alive, so it must go through
    // `TryGet`.
    hf::Ref<GameHud> _gameHud;
};

// Works in two steps: `Enter` reports the loss at once, and `Update` shows the window and pays
// after a short wait. Payment hangs on the window, so leaving earlier brings neither.
class LoseLevelState : public IState, public IUpdatable, public ILevelState {
public:
    // In seconds of unscaled time, compared with `_timer`.
    static constexpr float WaitForShowWindow = 1.5f;

    LoseLevelState(IWindowService& windowService, ILevelManagerService& levelManager,
                   ILevelLoopService& levelLoopService, IWalletService& walletService,
                   IAnalyticsTracker& analytics, hf::Runtime& runtime)
        : _windowService(windowService),
          _levelManager(levelManager),
          _levelLoopService(levelLoopService),
          _walletService(walletService),
          _analytics(analytics),
          _runtime(runtime) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void InitWindow();
    void CollectReward();

    IWindowService& _windowService;
    ILevelManagerService& _levelManager;
    ILevelLoopService& _levelLoopService;
    IWalletService& _walletService;
    IAnalyticsTracker& _analytics;
    hf::Runtime& _runtime;
    hf::Ref<LoseWindow> _loseWindow;
    // Filled in `Enter` and read again when the window opens, so the amounts shown and paid match
    // those reported to the loop service.
    RewardContainer _reward;
    float _timer = 0;
    // Guards the payout as well as the window; it must be cleared on each entry and set once both
    // are done.
    bool _isWindowCreated = false;
};

// Requires that the player service still holds the fallen player on entry, and throws otherwise,
// because the position and the carried items come from it.
class ContinueLevelState : public IState, public ILevelState {
public:
    ContinueLevelState(IPlayerService& playerService, LevelStateMachine& levelStateMachine,
                       ICameraService& cameraService, IAreaContext& areaContext, IGameFactory& gameFactory,
                       IStaticDataService& staticData, IEnemyStorage& enemyStorage,
                       BattleStateMachine& battleStateMachine, IWeaponsService& weaponsService,
                       ILevelManagerService& levelManager, IAnalyticsTracker& analytics);
    void Enter() override;
    void Exit() override {}

private:
    // Kept beside `_setUp`, which uses the same service, because the old player must be read and
    // removed before the new one is registered.
    IPlayerService& _playerService;
    LevelStateMachine& _levelStateMachine;
    IEnemyStorage& _enemyStorage;
    BattleStateMachine& _battleStateMachine;
    ILevelManagerService& _levelManager;
    IAnalyticsTracker& _analytics;
    PlayerSetUp _setUp;
};

// Needs no frame updates: the window, the progress and the payment are all handled within `Enter`.
class VictoryLevelState : public IState, public ILevelState {
public:
    VictoryLevelState(IWindowService& windowService, ILevelManagerService& levelManager,
                      IWalletService& walletService, ILevelLoopService& levelLoopService,
                      IAnalyticsTracker& analytics)
        : _windowService(windowService),
          _levelManager(levelManager),
          _walletService(walletService),
          _levelLoopService(levelLoopService),
          _analytics(analytics) {}
    void Enter() override;
    void Exit() override;

private:
    IWindowService& _windowService;
    ILevelManagerService& _levelManager;
    IWalletService& _walletService;
    ILevelLoopService& _levelLoopService;
    IAnalyticsTracker& _analytics;
    hf::Ref<VictoryWindow> _victoryWindow;
    RewardContainer _reward;
};

}  // namespace hive
