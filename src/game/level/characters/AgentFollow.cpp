/*
 * Passes the target's current position to a navigation agent once a frame. Two separate switches
 * must both allow it: `Activate` and `DeActivate` set a flag of this component, while `Play` and
 * `Stop` halt the agent itself. The speed, path and enabled state go straight through to the
 * agent.
 */
#include "game/level/characters/AgentFollow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/navigation/NavMeshAgent.h"

namespace hive {

void AgentFollow::Describe(hf::Fields& fields) {
    fields.Required("_agent", _agent);
}

hf::NavMeshAgent& AgentFollow::Agent() const {
    return *_agent;
}

void AgentFollow::OnFrame() {
    // Without a new destination, the agent keeps the one it was given last.
    if (!_isActive || Agent().IsStopped()) return;
    // A target that died keeps the agent on its last destination.
    if (hf::SceneObject* target = _target.TryGet(); target && !target->IsDestroyed())
        Agent().SetDestination(target->Position());
}

void AgentFollow::SetSpeed(float speed) {
    if (speed < 0) throw hf::ArgumentOutOfRangeError("speed: can't be less 0");
    Agent().SetSpeed(speed);
}

void AgentFollow::SetDefaultSpeed(float moveSpeed) {
    _defaultSpeed = moveSpeed;
    SetSpeed(moveSpeed);
}

void AgentFollow::Play() {
    Agent().SetStopped(false);
}

void AgentFollow::Stop() {
    Agent().SetStopped(true);
}

void AgentFollow::Enable() {
    Agent().SetEnabled(true);
}

void AgentFollow::Disable() {
    Agent().SetEnabled(false);
}

void AgentFollow::ResetPath() {
    Agent().ResetPath();
}

}  // namespace hive
