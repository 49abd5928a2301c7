/*
 * Holds the component side of the colliders: it stores their settings and tells the physics world
 * when these change. Enabling registers the collider with the world and disabling takes it out. In
 * between, each setter drops a value equal to the stored one, stores a new one and passes through
 * `Reshape`, which marks the collider dirty.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf {

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", _isTrigger);
    fields.Optional("center", _center);
}

// Without a physics module `_physics` stays null, and the other methods test it before they reach
// for the world.
void Collider::OnEnabled() {
    _physics = GetRuntime().FindModule<Physics>();
    if (_physics) _physics->World().Register(*this);
}

void Collider::OnDisabled() {
    // Switching a collider off ends its contacts at once: the exits come now.
    if (_physics) _physics->World().Unregister(*this);
}

// While the collider has no state in the world, a changed setting just stays in its field.
void Collider::Reshape() {
    if (_physics && _state) _physics->World().MarkDirty(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    if (_center == center) return;
    _center = center;
    Reshape();
}

// The world answers for a collider that has state there; otherwise the object and its ancestors
// are searched.
Rigidbody* Collider::AttachedRigidbody() const {
    if (_physics && _state) return _physics->World().AttachedBody(*this);
    return Object().GetComponentInParent<Rigidbody>();
}

void BoxCollider::SetSize(Vec3 size) {
    if (_size == size) return;
    _size = size;
    Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
}

void SphereCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    Reshape();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
}

void CapsuleCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    if (_height == height) return;
    _height = height;
    Reshape();
}

void CapsuleCollider::SetAxis(int axis) {
    // Checked before anything is stored, so a refused axis such as 3 leaves the old one in force.
    if (axis < 0 || axis > 2) throw ArgumentOutOfRangeError("axis");
    if (_axis == axis) return;
    _axis = axis;
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
    fields.Optional("axis", _axis);
}

}  // namespace hf
