#pragma once
// The running level: the game machine rests here while the level and battle machines play it.
#include "game/flow/StateMachine.h"

namespace hive {

class GameLoopState : public IState, public IUpdatable, public IGameState {
public:
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
};

}  // namespace hive
