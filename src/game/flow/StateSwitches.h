#pragma once
// The level's machines as the interface asks them to move.
#include "game/ui/BattleStateSwitch.h"

namespace hive {

class BattleStateMachine;
class LevelStateMachine;

/// Enters the battle and level states that the heads-up display and the windows ask for.
class StateSwitches : public IBattleStateSwitch, public ILevelStateSwitch {
public:
    StateSwitches(BattleStateMachine& battleStateMachine, LevelStateMachine& levelStateMachine)
        : _battleStateMachine(battleStateMachine), _levelStateMachine(levelStateMachine) {}

    void EnterPlayBattleState() override;
    void EnterPauseBattleState() override;
    bool IsPerkCollectActive() const override;
    void EnterContinueLevelState() override;

private:
    BattleStateMachine& _battleStateMachine;
    LevelStateMachine& _levelStateMachine;
};

}  // namespace hive
