#pragma once
// Colliders: the shapes that bodies, triggers, rays and overlaps meet. They follow their object's
// transform, scale and layer.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {

class Rigidbody;
class Physics;
namespace detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace detail

enum class ColliderShape { Box, Sphere, Capsule };

/// The base of every collider: a trigger reports contacts without stopping anything.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    /// The body that this collider moves with (on its object or an ancestor), or null for a static one.
    Rigidbody* AttachedRigidbody() const;
    virtual ColliderShape Shape() const = 0;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Tells the world that the shape's size changed.
    void Reshape();

private:
    friend class detail::PhysicsWorld;
    bool _isTrigger = false;
    Vec3 _center{0};
    Physics* _physics = nullptr;
    detail::ColliderState* _state = nullptr;
};

/// A box of `size` in the object's own space.
class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    ColliderShape Shape() const override { return ColliderShape::Box; }
    void Describe(Fields& fields) override;

private:
    Vec3 _size{1};
};

/// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// A capsule along one axis of the object (0 x, 1 y, 2 z); `height` counts the round ends.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Axis() const { return _axis; }
    void SetAxis(int axis);
    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
    float _height = 2.f;
    int _axis = 1;
};

/// What a collision hook receives: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    /// Points from the other side towards the receiver.
    Vec3 normal{0};
    /// The receiver's velocity less the other's.
    Vec3 relativeVelocity{0};
};

}  // namespace hf
