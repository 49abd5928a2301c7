#pragma once
// Followers that keep a figure walking toward a target.
#include "engine/scene/Component.h"

namespace hf {
class NavMeshAgent;
}

namespace hive {

class IFollow {
public:
    virtual ~IFollow() = default;
    virtual void SetTarget(hf::SceneObject* target) = 0;
};

/// Drives a navigation agent toward its target's current position while active and not halted.
class AgentFollow : public hf::Component, public IFollow {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;

    hf::NavMeshAgent& Agent() const;
    /// The reference to the agent, unfollowed.
    const hf::Ref<hf::NavMeshAgent>& AgentRef() const { return _agent; }
    hf::SceneObject* Target() const { return _target.TryGet(); }
    float DefaultSpeed() const { return _defaultSpeed; }
    bool IsActive() const { return _isActive; }

    void SetTarget(hf::SceneObject* target) override { _target = target; }
    void SetSpeed(float speed);
    void SetDefaultSpeed(float moveSpeed);
    void Play();
    void Stop();
    void Activate() { _isActive = true; }
    void DeActivate() { _isActive = false; }
    /// Switches the agent itself, so that a teleport is not pulled back to the mesh path.
    void Enable();
    void Disable();
    void ResetPath();

private:
    hf::Ref<hf::NavMeshAgent> _agent;
    hf::Ref<hf::SceneObject> _target;
    float _defaultSpeed = 0;
    bool _isActive = false;
};

}  // namespace hive
