#pragma once
// The Bullet side of the physics module. Only the physics sources include this header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hf::detail {

struct BodyState;

/// What the world keeps of one registered collider. What a step reads of every collider comes first: the
/// walks over them ask for the head alone.
struct ColliderState {
    Collider* collider = nullptr;
    SceneObject* owner = nullptr;  // the collider's object, read without a detour every step
    BodyState* body = nullptr;     // solid: the body whose compound holds it; trigger: the body it rides on
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static and trigger colliders
    uint64_t stamp = 0;
    uint32_t layerStamp = 0;
    int layer = 0;
    uint32_t id = 0;
    bool trigger = false;
    bool dirty = true;  // to be bound again at the next flush
    Vec3 scale{1};
    Vec3 center{0};                       // the collider's own: a new one binds it again
    const SceneObject* parent = nullptr;  // re-parenting binds it again
    IndexEntry indexed;                   // static and trigger colliders
    size_t index = 0;
    Vec3 relPosition{0};  // solids: pose in the body's space
    Quat relRotation{1, 0, 0, 0};
    btTransform prevPose = btTransform::getIdentity();  // triggers: where the step began
    uint64_t mark = 0;                                  // the query that last saw it
    int listedLayer = -1;                               // standalone: the layer whose list holds it
    size_t listedSlot = 0;
    int solidLayer = -1;  // solid of a body: the layer that it counts on
    // Its run in the world's pair index, valid while `pairBuild` is the index's build.
    uint64_t pairBuild = 0;
    uint32_t pairFirst = 0, pairCount = 0, pairFill = 0;
};

/// What the world keeps of one registered body.
struct BodyState {
    Rigidbody* rigidbody = nullptr;
    SceneObject* owner = nullptr;  // the body's object
    size_t index = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> solids;
    std::vector<ColliderState*> riders;  // every collider whose body this is, solids and triggers
    bool dirty = true;
    bool inWorld = false;
    int layer = 0;
    uint32_t layerStamp = 0;
    uint64_t stamp = 0;
    Pose previous, current;
    bool interpolate = false;
    bool hasTargetPosition = false, hasTargetRotation = false;
    int pairLayer = -1;  // while it is a dynamic body with solids in the world: its layer
    Vec3 targetPosition{0};
    Quat targetRotation{1, 0, 0, 0};
    IndexEntry indexed;
};

/// What a Bullet object of the world stands for.
enum ObjectKind { StaticObject = 1, TriggerObject = 2, BodyObject = 3 };

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 p, Quat q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline bool IsActive(const ColliderState& c) {
    return c.collider->IsActiveAndEnabled();
}
/// Half the thinnest extent of a shape: a trigger that moves farther in one step is swept.
float ThinnestHalf(const btConvexShape& shape);

/// The simulation, the registry of colliders and bodies, the contact pairs and the queries.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void MarkDirty(Collider& collider);
    void MarkDirty(Rigidbody& body);
    void Shutdown();
    /// Registered colliders and bodies, for the tests and the leak checks.
    size_t ColliderCount() const { return _colliders.size(); }
    size_t BodyCount() const { return _bodies.size(); }

    void Step(float dt);
    /// Binds new and changed colliders and bodies.
    void Flush();
    void SyncIn();

    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, bool triggers,
                 RaycastHit* closest, std::vector<RaycastHit>* all);
    /// Whether the nearest hit of the ray, as `Raycast` finds it, is a collider on an object tagged `tag`.
    bool RaycastHitsTag(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, bool triggers,
                        std::string_view tag);
    void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& out);

    void SetRows(const std::vector<LayerMask>& rows);
    bool Meets(int a, int b) const { return (_rows[static_cast<size_t>(a & 31)] & LayerBit(b)) != 0; }

    Pose InterpolatedPose(const SceneObject& object, float alpha) const;
    Rigidbody* AttachedBody(const Collider& collider) const;

    // Used by the Bullet callbacks.
    ColliderState* ColliderOf(const btCollisionObject* object, int child) const;
    bool SimulationPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool MayTouch(const ColliderState& self, const btCollisionObject* other) const;
    bool Touches(const ColliderState& self, const ColliderState& other) const;
    /// Whether every collider of the object that the trigger could touch bears the mark.
    bool Found(const ColliderState& self, const btCollisionObject* other, uint64_t mark) const;
    /// Whether the simulation could keep any pair of this object: triggers, bodies without solids and
    /// solids that meet no dynamic body's layer never make one.
    bool MayPair(const btCollisionObject* object) const;
    uint64_t NextMark() { return ++_mark; }
    /// The broadphase's trigger index: where an object's proxy stands, and the group it belongs in (-1: none,
    /// as no trigger could touch it).
    IndexEntry* EntryOf(const btCollisionObject* object) const;
    int GroupOf(const btCollisionObject* object) const;
    /// Whether the object is a dynamic body with solids, which can pair with what meets its layer.
    bool Pairing(const btCollisionObject* object) const;

private:
    struct Pair {
        uint64_t key;
        ColliderState* a;
        ColliderState* b;
        bool announced;
        bool dead;
        Collision contact;  // collisions: the point seen from a
    };
    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        Ref<SceneObject> bodyA, bodyB;
        Collision contact;
    };
    struct Hit {
        ColliderState* other;
        float fraction;
    };
    /// A ray's nearest hit among the standalone colliders of its layers.
    struct DirectHit {
        ColliderState* collider = nullptr;
        float fraction = 1;
        Vec3 normal{0};
    };
    enum class Direct { Tree, Miss, Hit };

    void Bind(ColliderState& c);
    void SetBody(ColliderState& c, BodyState* body);
    void Unbind(ColliderState& c);
    void DetachBody(BodyState& b);
    void ConfigureBody(BodyState& b);
    BodyState* FindBody(const SceneObject& object) const;
    void UpdatePose(ColliderState& c);
    /// Updates the poses of the listed colliders in their order, asking ahead for what each one reads.
    void UpdatePoses(const std::vector<ColliderState*>& list);
    void MarkDirty(ColliderState& c);
    void MarkDirty(BodyState& b);
    /// Files a collider under its layer as the direct rays see it; called whenever its object, body or
    /// layer changes.
    void Index(ColliderState& c);
    Direct NearestDirect(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers,
                         const std::string_view* tag, DirectHit& hit);

    void WriteBack();
    void QueryTriggers();
    void QueryCollisions();
    void TriggerHits(ColliderState& t);
    void Diff(std::vector<Pair>& current, std::vector<Pair>& fresh, bool trigger);
    void DeliverEvents();
    Event MakeEvent(EventKind kind, const Pair& p) const;
    void Deliver(const Event& e);
    static void DeliverTo(SceneObject& object, EventKind kind, Collider& other, const Collision& contact);
    void DropPairs(ColliderState& c, std::vector<Event>& exits);
    /// Files the live pairs of both lists under their colliders, in list order.
    void IndexPairs();

    Runtime& _runtime;
    std::array<LayerMask, 32> _rows;
    std::array<int, 32> _dynamicBodies{};  // dynamic bodies with solids in the world, by layer
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<Broadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSphereShape> _placeholder;  // the shape of bodies without solid colliders
    std::unique_ptr<btSphereShape> _querySphere;
    btCollisionObject _queryObject;

    std::vector<std::unique_ptr<ColliderState>> _colliders;
    // Beside each collider of `_colliders`, the collider again while it is a bound trigger, else null: the
    // walks over the triggers every step read this short list, not the state of every collider.
    std::vector<ColliderState*> _triggers;
    std::vector<std::unique_ptr<BodyState>> _bodies;
    std::vector<ColliderState*> _dirtyColliders;
    std::vector<BodyState*> _dirtyBodies;
    // Colliders with an object of their own (static ones and triggers) by layer, and how many solids of
    // bodies each layer has: a ray on layers without solids tests the few listed colliders directly.
    std::array<std::vector<ColliderState*>, 32> _standalone;
    std::array<int, 32> _solids{};
    uint32_t _nextId = 1;
    uint64_t _mark = 0;
    bool _shutdown = false;

    // Reused every step.
    std::vector<Pair> _triggerPairs, _collisionPairs, _freshPairs;
    std::vector<uint64_t> _oldKeys, _newKeys;
    std::vector<Hit> _hits;
    std::vector<Event> _exits;
    std::vector<std::pair<uint64_t, uint32_t>> _order;
    std::vector<ColliderState*> _moved;
    // Where each collider's pairs stand: slots of the trigger list, then those of the collision list
    // counted after it. Built by the first drop after the lists change, so that a collider that goes
    // visits its own pairs, not every pair.
    std::vector<uint32_t> _pairSlots;
    uint64_t _pairBuild = 0;
    bool _pairsIndexed = false;
};

}  // namespace hf::detail
