#pragma once
// An agent that walks the navigation mesh to a destination, keeping apart from the others.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {

class Navigation;
namespace detail {
struct AgentState;
class NavWorld;
}  // namespace detail

/// Moves its object along the mesh and turns it the way it goes. Writing the object's position pushes the
/// agent, which stays on the mesh; switching the agent off and on again puts it where the object stands.
class NavMeshAgent final : public Component {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    /// The agent stops this short of its destination.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

    /// Plans a path there (to its nearest reachable point when cut off); false when the agent is off the
    /// mesh.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const { return _destination; }
    /// A stopped agent keeps its path and stands still until resumed.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    /// Drops the path; the agent slows to a halt.
    void ResetPath();
    /// Puts the agent at the point of the mesh nearest to `position`; false when none is near.
    bool Warp(Vec3 position);

    bool HasPath() const;
    bool IsOnNavMesh() const;
    Vec3 Velocity() const;
    /// Along the path to its end (its reachable end when cut off).
    float RemainingDistance() const;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class detail::NavWorld;
    void ParametersChanged();

    float _speed = 3.5f;
    float _angularSpeed = 120.f;
    float _acceleration = 8.f;
    float _stoppingDistance = 0.f;
    float _radius = 0.5f;
    float _height = 2.f;
    bool _stopped = false;
    Vec3 _destination{0};
    Navigation* _navigation = nullptr;
    detail::AgentState* _state = nullptr;
};

}  // namespace hf
