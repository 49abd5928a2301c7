#pragma once
// Hands the collisions of its object to whoever listens.
#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace hive {

/// Raises `ColliderEnter` and `ColliderExit` with the physics engine's collision record.
class CollisionObserver : public hf::Component {
public:
    void OnCollisionEnter(const hf::Collision& collision) override { _colliderEnter(collision); }
    void OnCollisionExit(const hf::Collision& collision) override { _colliderExit(collision); }
    hf::Signal<const hf::Collision&>& ColliderEnter() { return _colliderEnter; }
    hf::Signal<const hf::Collision&>& ColliderExit() { return _colliderExit; }

private:
    hf::Signal<const hf::Collision&> _colliderEnter;
    hf::Signal<const hf::Collision&> _colliderExit;
};

}  // namespace hive
