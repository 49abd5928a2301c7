/*
 * Holds an agent's settings and passes its commands and queries on to the navigation world.
 * `_state` decides whether there is anything to pass on: while it is null, commands return false
 * or only store their value, and queries give false or zero. Enabling registers the agent with the
 * world and disabling unregisters it. A non-null `_state` is taken to mean that `_navigation` is
 * set too.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavWorld.h"

namespace hf {

void NavMeshAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("angularSpeed", _angularSpeed);
    fields.Optional("acceleration", _acceleration);
    fields.Optional("stoppingDistance", _stoppingDistance);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
}

void NavMeshAgent::OnEnabled() {
    _navigation = GetRuntime().FindModule<Navigation>();
    if (_navigation) _navigation->World().Register(*this);
}

void NavMeshAgent::OnDisabled() {
    if (_navigation) _navigation->World().Unregister(*this);
}

void NavMeshAgent::ParametersChanged() {
    // Only marks the state as changed; nothing is sent to the world here.
    if (_state) _state->paramsDirty = true;
}

void NavMeshAgent::SetSpeed(float speed) {
    // A negative speed throws, while the other setters clamp: an acceleration of -2 is stored as
    // 0, a radius of 0 as 0.01.
    if (speed < 0) throw ArgumentOutOfRangeError("speed");
    if (_speed == speed) return;
    _speed = speed;
    ParametersChanged();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = std::max(degreesPerSecond, 0.f);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(acceleration, 0.f);
    ParametersChanged();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    _stoppingDistance = std::max(distance, 0.f);
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = std::max(radius, 0.01f);
    ParametersChanged();
}

void NavMeshAgent::SetHeight(float height) {
    _height = std::max(height, 0.01f);
    ParametersChanged();
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    // Stored even when the call then returns false, so `Destination()` gives the last point asked
    // for.
    _destination = destination;
    return _state && _navigation->World().SetDestination(*_state, destination);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_stopped == stopped) return;
    _stopped = stopped;
    if (_state) _navigation->World().SetStopped(*_state, stopped);
}

void NavMeshAgent::ResetPath() {
    if (_state) _navigation->World().ResetPath(*_state);
}

bool NavMeshAgent::Warp(Vec3 position) {
    return _state && _navigation->World().Warp(*_state, position);
}

bool NavMeshAgent::HasPath() const {
    return _state && _state->hasPath;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _state && _navigation->World().OnMesh(*_state);
}

Vec3 NavMeshAgent::Velocity() const {
    return _state ? _navigation->World().Velocity(*_state) : Vec3(0);
}

float NavMeshAgent::RemainingDistance() const {
    return _state ? _navigation->World().RemainingDistance(*_state) : 0.f;
}

}  // namespace hf
