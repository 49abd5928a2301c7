#pragma once
// A body that the physics world moves: dynamic (gravity, velocity, forces) or kinematic (moved by code).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace hf {

class Physics;
namespace detail {
struct BodyState;
class PhysicsWorld;
}  // namespace detail

enum class ForceMode { Force, Impulse };

/// Moves its object and the colliders on it and below it. Writing the object's transform teleports it.
class Rigidbody final : public Component {
public:
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// Contacts and torques do not turn a body with frozen rotation; code still can.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    float Drag() const { return _drag; }
    void SetDrag(float drag);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    float Speed() const { return glm::length(Velocity()); }
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// The body's pose in the world.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Moves the body there in the next physics step; a kinematic body pushes what it meets on the way.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class detail::PhysicsWorld;
    void Reconfigure();
    btRigidBody* LiveBody() const;

    float _mass = 1;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vec3 _velocity{0};  // kept while no world holds the body
    Physics* _physics = nullptr;
    detail::BodyState* _state = nullptr;
};

}  // namespace hf
