/*
 * Lists the states that the game's machine can enter, each added to the register from the
 * container.
 */
#include "game/flow/GameStateMachine.h"

#include "game/flow/states/BootstrapAnalyticState.h"
#include "game/flow/states/BootstrapState.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadProgressState.h"
#include "game/flow/states/LobbyState.h"

namespace hive {

// A new game state needs a line here as well as its binding, since the register is filled by hand
// with exactly these types.
StateFactory::Register GameStateFactory::BuildStatesRegister(hf::IResolver& container) {
    Register states;
    Add<BootstrapState>(states, container);
    Add<LoadProgressState>(states, container);
    Add<BootstrapAnalyticState>(states, container);
    Add<LoadLevelState>(states, container);
    Add<GameLoopState>(states, container);
    Add<LobbyState>(states, container);
    return states;
}

}  // namespace hive
