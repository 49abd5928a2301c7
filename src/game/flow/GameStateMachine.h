#pragma once
// The game's own state machine: start-up, the lobby, level loading and the running level.
#include "engine/inject/Container.h"
#include "game/flow/StateMachine.h"

namespace hive {

/// Resolves the six game states from the container.
class GameStateFactory : public StateFactory {
public:
    using StateFactory::StateFactory;

protected:
    Register BuildStatesRegister(hf::IResolver& container) override;
};

/// Ticked by the container every frame; each tick updates the current state.
class GameStateMachine : public StateMachine<IGameState>, public hf::ITickable {
public:
    explicit GameStateMachine(GameStateFactory& stateFactory) : StateMachine(stateFactory) {}
    void Tick() override { Update(); }
};

}  // namespace hive
