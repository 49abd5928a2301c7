#pragma once
// The level's own state machine: start, loop, lose, continue and victory.
#include "engine/inject/Container.h"
#include "game/flow/StateMachine.h"

namespace hive {

/// Resolves the five level states from the container.
class LevelStateFactory : public StateFactory {
public:
    using StateFactory::StateFactory;

protected:
    Register BuildStatesRegister(hf::IResolver& container) override;
};

/// Ticked by the container every frame after the game machine.
class LevelStateMachine : public StateMachine<ILevelState>, public hf::ITickable {
public:
    explicit LevelStateMachine(LevelStateFactory& stateFactory) : StateMachine(stateFactory) {}
    void Tick() override { Update(); }
};

}  // namespace hive
