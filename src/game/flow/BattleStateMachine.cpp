/*
 * Fills the battle register with its four states, which BootstrapInstaller::BindBattleStates has
 * to bind in the container they are added from.
 */
#include "game/flow/BattleStateMachine.h"

#include "game/flow/states/BattleStates.h"

namespace hive {

StateFactory::Register BattleStateFactory::BuildStatesRegister(hf::IResolver& container) {
    Register states;
    Add<PlayBattleState>(states, container);
    Add<PerkCollectBattleState>(states, container);
    Add<PauseBattleState>(states, container);
    Add<WaitActionBattleState>(states, container);
    return states;
}

}  // namespace hive
