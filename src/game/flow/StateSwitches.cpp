/*
 * Turns requests from the interface into plain entries on the battle and level machines, so
 * callers need not know the state types.
 */
#include "game/flow/StateSwitches.h"

#include "game/flow/BattleStateMachine.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/LevelStates.h"

namespace hive {

void StateSwitches::EnterPlayBattleState() {
    _battleStateMachine.Enter<PlayBattleState>();
}

void StateSwitches::EnterPauseBattleState() {
    _battleStateMachine.Enter<PauseBattleState>();
}

bool StateSwitches::IsPerkCollectActive() const {
    const std::type_info* active = _battleStateMachine.ActiveStateType();
    // The type is null while the machine has no state, so the pointer is tested before it is
    // dereferenced.
    return active && *active == typeid(PerkCollectBattleState);
}

void StateSwitches::EnterContinueLevelState() {
    _levelStateMachine.Enter<ContinueLevelState>();
}

}  // namespace hive
