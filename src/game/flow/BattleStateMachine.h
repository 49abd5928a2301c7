#pragma once
// The moment-to-moment mode of a running level: play, perk choice, pause, or waiting.
#include "engine/inject/Container.h"
#include "game/flow/StateMachine.h"

namespace hive {

/// Resolves the four battle states from the container.
class BattleStateFactory : public StateFactory {
public:
    using StateFactory::StateFactory;

protected:
    Register BuildStatesRegister(hf::IResolver& container) override;
};

/// Ticked by the container every frame after the level machine.
class BattleStateMachine : public StateMachine<IBattleState>, public hf::ITickable {
public:
    explicit BattleStateMachine(BattleStateFactory& stateFactory) : StateMachine(stateFactory) {}
    void Tick() override { Update(); }
};

}  // namespace hive
