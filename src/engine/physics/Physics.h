#pragma once
// The physics world of a runtime: bodies, colliders, contact events and queries, on Bullet.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Runtime.h"

namespace hf {

class AssetStore;
class Collider;
class ComponentRegistry;
namespace detail {
class PhysicsWorld;
}

/// What a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// A position and a rotation in the world.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Simulates 0.02 s steps at step 3 of the frame, after the components' physics hooks, then raises the
/// trigger and collision hooks: exits first, then enters. Queries see colliders where the last step
/// left them (new and changed colliders at once); `SyncTransforms` brings them up to date.
class Physics : public RuntimeModule {
public:
    explicit Physics(Runtime& runtime);
    ~Physics() override;

    /// The nearest hit of a ray within `maxDistance`, on the layers of `mask`.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, RaycastHit& hit,
                 bool hitTriggers = true);
    /// Every collider that the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       bool hitTriggers = true);
    /// Whether the nearest hit of the ray, as `Raycast` finds it, is a collider on an object tagged `tag`.
    /// Cheaper than `Raycast` when no collider of that tag lies near the ray.
    bool RaycastHitsTag(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, std::string_view tag,
                        bool hitTriggers = true);
    /// The colliders that touch the sphere, once each, triggers included.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask);
    void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& out);

    void SetCollisionMatrix(const CollisionMatrix& matrix);
    bool LayersMeet(int a, int b) const;
    /// Moves bodies and colliders to their objects' transforms now.
    void SyncTransforms();

    /// Where to draw an object: bodies stand between their last two steps by `Time::physicsAlpha`,
    /// and objects below them go with them. Other objects stand at their transform.
    Pose InterpolatedPose(const SceneObject& object) const;

    void OnSimulate(float step) override;
    void OnShutdown() override;

    detail::PhysicsWorld& World() { return *_world; }
    /// Registered colliders and bodies, for the tests and the leak checks.
    size_t ColliderCount() const;
    size_t BodyCount() const;

private:
    Runtime& _runtime;
    std::unique_ptr<detail::PhysicsWorld> _world;
};

/// Registers the collider and body components under the names that files use.
void RegisterPhysicsComponents(ComponentRegistry& registry);
/// Registers the collision matrix's data type.
void RegisterPhysicsAssets(AssetStore& assets);
/// Adds the physics module to a runtime; with `assets`, it reads "Physics/CollisionMatrix" from there.
/// Without one, every layer meets every layer.
Physics& AddPhysics(Runtime& runtime, AssetStore* assets = nullptr);

}  // namespace hf
