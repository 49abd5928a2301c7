/*
 * Fills the level machine's register by hand from the container, so a new level state has to be
 * added here too.
 */
#include "game/flow/LevelStateMachine.h"

#include "game/flow/states/LevelStates.h"

namespace hive {

StateFactory::Register LevelStateFactory::BuildStatesRegister(hf::IResolver& container) {
    Register states;
    Add<StartLevelState>(states, container);
    Add<LevelLoopState>(states, container);
    Add<LoseLevelState>(states, container);
    Add<ContinueLevelState>(states, container);
    Add<VictoryLevelState>(states, container);
    return states;
}

}  // namespace hive
