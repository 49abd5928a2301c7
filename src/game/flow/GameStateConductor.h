#pragma once
// Chooses where the game goes after start-up and after a restart: the lobby or the first level.
#include "game/flow/StateMachine.h"

namespace hive {

class IStaticDataService;
class ILevelManagerService;

class IGameStateConductor {
public:
    virtual ~IGameStateConductor() = default;
    /// The start-up choice.
    virtual void OnLoadProgress() = 0;
    /// The restart actions' choice, the same as at start-up.
    virtual void OnGameRestart() = 0;
    virtual void EnterLobbyState() = 0;
    /// Loads the level selected now.
    virtual void EnterGameLoopState() = 0;
};

/// Below the config's first lobby level the player replays the first level of the list; from it on, the
/// lobby.
class GameStateConductor : public IGameStateConductor {
public:
    GameStateConductor(IStateMachine<IGameState>& gameStateMachine, IStaticDataService& staticData,
                       ILevelManagerService& levelManager)
        : _gameStateMachine(gameStateMachine), _staticData(staticData), _levelManager(levelManager) {}

    void OnLoadProgress() override { Choose(); }
    void OnGameRestart() override { Choose(); }
    void EnterLobbyState() override;
    void EnterGameLoopState() override;

private:
    void Choose();

    IStateMachine<IGameState>& _gameStateMachine;
    IStaticDataService& _staticData;
    ILevelManagerService& _levelManager;
};

}  // namespace hive
