#pragma once
// The running level: the game machine rests here while the level and battle machines play it.
#include "game/flow/StateMachine.h"

namespace hive {

class IUIFactory;

class GameLoopState : public IState, public IUpdatable, public IGameState {
public:
    explicit GameLoopState(IUIFactory& uiFactory) : _uiFactory(uiFactory) {}
    /// Empties the interface particle pool; the level machine's start joins here once it exists.
    void Enter() override;
    void Update() override {}
    void Exit() override {}

private:
    IUIFactory& _uiFactory;
};

}  // namespace hive
