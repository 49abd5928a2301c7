/*
 * Translates a wish such as restart or lobby into a game state.
 */
#include "game/flow/GameStateConductor.h"

#include "game/data/StaticDataService.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/profile/LevelManagerService.h"

namespace hive {

void GameStateConductor::Choose() {
    // With a first lobby level of 3, progress 2 starts level 0 and progress 3 opens the lobby.
    if (_levelManager.LevelProgress() < _staticData.GameConfig().FirstLobbyLevel) {
        // Selected before the state change, because the load state loads the selected level.
        _levelManager.SelectLevel(0);
        _gameStateMachine.Enter<LoadLevelState>();
    } else {
        _gameStateMachine.Enter<LobbyState>();
    }
}

void GameStateConductor::EnterLobbyState() {
    _gameStateMachine.Enter<LobbyState>();
}

void GameStateConductor::EnterGameLoopState() {
    _gameStateMachine.Enter<LoadLevelState>();
}

}  // namespace hive
