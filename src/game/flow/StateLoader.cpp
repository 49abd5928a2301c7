/*
 * A restart is a plain entry into LoadLevelState, without a payload.
 */
#include "game/flow/StateLoader.h"

#include "game/flow/states/LoadLevelState.h"

namespace hive {

void RestartButton::LoadState(StateLoader<IGameState>& stateLoader) {
    stateLoader.LoadState<LoadLevelState>();
}

}  // namespace hive
