#pragma once
// The running level: the game machine rests here while the level and battle machines play it.
#include "game/flow/StateMachine.h"

namespace hive {

class ILevelLoopService;
class IUIFactory;
class LevelStateMachine;

class GameLoopState : public IState, public IUpdatable, public IGameState {
public:
    GameLoopState(LevelStateMachine& levelStateMachine, ILevelLoopService& levelLoopService,
                  IUIFactory& uiFactory)
        : _levelStateMachine(levelStateMachine), _levelLoopService(levelLoopService), _uiFactory(uiFactory) {}
    /// Empties the interface particle pool and starts the level.
    void Enter() override;
    void Update() override {}
    /// Stops the level loop before the next scene starts to load.
    void Exit() override;

private:
    LevelStateMachine& _levelStateMachine;
    ILevelLoopService& _levelLoopService;
    IUIFactory& _uiFactory;
};

}  // namespace hive
