/*
 * Puts the physics world behind a runtime module: queries, the simulation step and shutdown are
 * handed on to the one `PhysicsWorld` that the module creates. `AddPhysics` sets the module up
 * and, given an asset store, loads the collision matrix into it.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/AssetStore.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf {

Physics::Physics(Runtime& runtime)
    : _runtime(runtime), _world(std::make_unique<detail::PhysicsWorld>(runtime)) {}

// Defaulted here, where `PhysicsWorld.h` is included, because deleting the world through its
// `unique_ptr` needs the complete type.
Physics::~Physics() = default;

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, RaycastHit& hit,
                      bool hitTriggers) {
    // One world call serves both kinds of raycast: this one passes a single hit to fill and no
    // list, `RaycastAll` a list and no single hit.
    return _world->Raycast(origin, direction, maxDistance, mask, hitTriggers, &hit, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    _world->Raycast(origin, direction, maxDistance, mask, hitTriggers, nullptr, &hits);
    return hits;
}

bool Physics::RaycastHitsTag(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                             std::string_view tag, bool hitTriggers) {
    return _world->RaycastHitsTag(origin, direction, maxDistance, mask, hitTriggers, tag);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    _world->OverlapSphere(center, radius, mask, out);
    return out;
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& out) {
    _world->OverlapSphere(center, radius, mask, out);
}

void Physics::SetCollisionMatrix(const CollisionMatrix& matrix) {
    // `Rows` throws on a layer out of range before `SetRows` is called, so a bad matrix leaves the
    // world's rows as they were.
    _world->SetRows(matrix.Rows());
}

bool Physics::LayersMeet(int a, int b) const {
    // Numbers that are no layer meet nothing: 6 with 32 gives false without asking the world.
    if (a < 0 || a >= layer::Count || b < 0 || b >= layer::Count) return false;
    return _world->Meets(a, b);
}

void Physics::SyncTransforms() {
    _world->SyncIn();
}

Pose Physics::InterpolatedPose(const SceneObject& object) const {
    // The blend factor is read from the runtime's time at each call, so the pose belongs to the
    // moment of asking.
    return _world->InterpolatedPose(object, _runtime.GetTime().physicsAlpha);
}

void Physics::OnSimulate(float step) {
    _world->Step(step);
}

void Physics::OnShutdown() {
    _world->Shutdown();
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
}

void RegisterPhysicsAssets(AssetStore& assets) {
    assets.RegisterData<CollisionMatrix>("CollisionMatrix");
}

Physics& AddPhysics(Runtime& runtime, AssetStore* assets) {
    auto& physics = runtime.AddModule(std::make_unique<Physics>(runtime), module_order::Physics);
    if (assets) {
        // The record type is registered before the load below asks for it.
        RegisterPhysicsAssets(*assets);
        physics.SetCollisionMatrix(*assets->Load<CollisionMatrix>("Physics/CollisionMatrix"));
    }
    // The runtime received the module by `unique_ptr`; the caller gets a plain reference and must
    // not delete it.
    return physics;
}

size_t Physics::ColliderCount() const {
    return _world->ColliderCount();
}

size_t Physics::BodyCount() const {
    return _world->BodyCount();
}

}  // namespace hf
