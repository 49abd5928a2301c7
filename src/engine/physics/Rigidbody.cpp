/*
 * Keeps a body's settings in the component and works on a Bullet body reached through the state it
 * shares with the physics world. The setters store a value and mark the body as changed, and calls
 * that need the body go through LiveBody, which flushes such changes first. MovePosition and
 * MoveRotation only record targets in that state, and the pose getters report a target ahead of
 * the body's own pose. With no body, calls use stored fields or the object's transform, give zero
 * or do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf {

namespace {
btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
}  // namespace

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("mass", _mass);
    fields.Optional("useGravity", _useGravity);
    fields.Optional("isKinematic", _isKinematic);
    fields.Optional("freezeRotation", _freezeRotation);
    fields.Optional("drag", _drag);
    fields.Optional("angularDrag", _angularDrag);
}

void Rigidbody::OnEnabled() {
    _physics = GetRuntime().FindModule<Physics>();
    if (_physics) _physics->World().Register(*this);
}

void Rigidbody::OnDisabled() {
    if (_physics) _physics->World().Unregister(*this);
}

btRigidBody* Rigidbody::LiveBody() const {
    if (!_physics || !_state) return nullptr;
    // A new or changed body gets its mass and shape before anything pushes it.
    if (_state->dirty || !_state->body) _physics->World().Flush();
    // The flush runs the world's code, which is a friend and may change _state, so the pointer is
    // tested again.
    return _state ? _state->body.get() : nullptr;
}

void Rigidbody::Reconfigure() {
    if (_physics && _state) _physics->World().MarkDirty(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative masses.
    if (!(mass > 0)) throw ArgumentOutOfRangeError("mass");
    _mass = mass;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    Reconfigure();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    Reconfigure();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (_freezeRotation == freeze) return;
    _freezeRotation = freeze;
    Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.f);
    Reconfigure();
}

Vec3 Rigidbody::Velocity() const {
    if (btRigidBody* body = LiveBody()) return FromBt(body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Stored even when no body takes it, so that Velocity has a value to return while there is
    // none.
    _velocity = velocity;
    if (btRigidBody* body = LiveBody(); body && !_isKinematic) body->setLinearVelocity(ToBt(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
    // Bullet turns in radians per second and this class in degrees: pi there reads as 180 here.
    if (btRigidBody* body = LiveBody()) return FromBt(body->getAngularVelocity()) * Rad2Deg;
    return Vec3(0);
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (btRigidBody* body = LiveBody(); body && !_isKinematic && !_freezeRotation)
        body->setAngularVelocity(ToBt(degreesPerSecond * Deg2Rad));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* body = LiveBody();
    if (!body || _isKinematic) return;
    // An impulse changes the velocity at once, by 5 for an impulse of 10 on a mass of 2; a force
    // adds up and acts over the next step.
    if (mode == ForceMode::Impulse)
        body->applyCentralImpulse(ToBt(force));
    else
        body->applyCentralForce(ToBt(force));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* body = LiveBody();
    if (!body || _isKinematic) return;
    if (mode == ForceMode::Impulse)
        body->applyTorqueImpulse(ToBt(torque));
    else
        body->applyTorque(ToBt(torque));
}

Vec3 Rigidbody::Position() const {
    // A pending target wins, so a read straight after MovePosition gives the new place before any
    // step has run.
    if (_state && _state->hasTargetPosition) return _state->targetPosition;
    if (btRigidBody* body = LiveBody()) return FromBt(body->getWorldTransform().getOrigin());
    return Object().Position();
}

Quat Rigidbody::Rotation() const {
    if (_state && _state->hasTargetRotation) return _state->targetRotation;
    if (btRigidBody* body = LiveBody()) {
        btQuaternion q = body->getWorldTransform().getRotation();
        // Quat takes w first, where Bullet puts it last.
        return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
    }
    return Object().Rotation();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!_state) {
        Object().SetPosition(position);
        return;
    }
    _state->hasTargetPosition = true;
    _state->targetPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!_state) {
        Object().SetRotation(rotation);
        return;
    }
    _state->hasTargetRotation = true;
    // Normalised here because Rotation hands a pending target back as it is.
    _state->targetRotation = glm::normalize(rotation);
}

}  // namespace hf
