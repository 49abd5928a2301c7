/*
 * Hands play to the level machine by entering StartLevelState once the interface containers are
 * reset, and stops the level loop on leaving.
 */
#include "game/flow/states/GameLoopState.h"

#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/ui/UIFactory.h"

namespace hive {

void GameLoopState::Enter() {
    _uiFactory.ResetContainers();
    _levelStateMachine.Enter<StartLevelState>();
}

void GameLoopState::Exit() {
    _levelLoopService.StopLevelLoop();
}

}  // namespace hive
