/*
 * Keeps Bullet's world and the scene in step: it registers colliders and bodies, builds their
 * Bullet objects, runs the fixed step and writes moved bodies back to their objects. Most changes
 * only mark a state dirty; Flush then binds the colliders first and configures the bodies after,
 * since a body's compound is made from the solids that binding hands it. Step syncs transforms in,
 * simulates, writes back, moves the triggers along, looks for contacts and delivers events last.
 * Stamps saved from the objects tell an outside write from the step's own. `_colliders` and
 * `_triggers` share their indices, so both must change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/SceneObject.h"

namespace hf::detail {

namespace {

/// Drag per second as the damping fraction that the simulation takes.
float Damping(float drag) {
    // Bullet multiplies velocity by (1 - damping) to the power of the step, so this form leaves
    // exp(-drag * dt) whatever the step length. Drag 1 gives about 0.632, and a step of 0.02 s
    // keeps about 98% of the speed. Zero or negative drag gives none.
    return drag <= 0 ? 0.f : std::min(1.f - std::exp(-drag), 1.f);
}

// Builds the shape at world scale, without position or rotation. Mirrored objects count by the
// size of their scale, and MinSize keeps flattened ones from having no thickness.
std::unique_ptr<btConvexShape> MakeShape(const Collider& c, Vec3 scale) {
    Vec3 s = glm::abs(scale);
    constexpr float MinSize = 1e-3f;
    switch (c.Shape()) {
        case ColliderShape::Box: {
            // Bullet takes half extents: a size of 2 at a scale of -3 gives 3.
            Vec3 half = glm::max(static_cast<const BoxCollider&>(c).Size() * 0.5f * s, Vec3(MinSize));
            return std::make_unique<btBoxShape>(ToBt(half));
        }
        case ColliderShape::Sphere: {
            // A sphere cannot be stretched, so the largest axis sets its radius.
            float r = static_cast<const SphereCollider&>(c).Radius() * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, MinSize));
        }
        case ColliderShape::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            int axis = std::clamp(cap.Axis(), 0, 2);
            // The radius follows the larger scale of the two axes across the capsule; for axis 1
            // those are 2 and 0.
            float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float r = std::max(cap.Radius() * radial, MinSize);
            // Height includes both round ends, while Bullet wants only the straight part: height 2
            // with radius 0.5 leaves 1. A height below the diameter leaves 0, which makes a
            // sphere.
            float straight = std::max(cap.Height() * s[axis] - 2 * r, 0.f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
            return std::make_unique<btCapsuleShape>(r, straight);
        }
    }
    return nullptr;
}

// The centre goes through the object's whole transform, scale included; the shape's own size has
// its scale from MakeShape.
Pose ShapePose(const SceneObject& o, Vec3 center) {
    return {o.TransformPoint(center), o.Rotation()};
}

/// Keeps simulation pairs to those that need a response: the layer matrix, and a dynamic body on one side.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world.SimulationPair(static_cast<btCollisionObject*>(p0->m_clientObject),
                                    static_cast<btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld& world;
};

}  // namespace

// Half the smallest side of the shape in its own frame: a 4 x 0.2 x 4 box gives 0.1. Triggers and
// bodies that move farther than this in a step are swept, as they could pass through something
// between the two ends.
float ThinnestHalf(const btConvexShape& shape) {
    btVector3 mn, mx;
    shape.getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 ext = (mx - mn) * 0.5f;
    return std::min({ext.x(), ext.y(), ext.z()});
}

// --- set-up ----------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    // Until SetRows is called, every layer meets every layer.
    _rows.fill(AllLayers);
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    _broadphase = std::make_unique<Broadphase>(*this);
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world =
        std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    _world->setGravity(btVector3(0, -9.81f, 0));
    // Bullet now refreshes bounds of active objects only, so whoever moves a sleeping object must
    // call updateSingleAabb.
    _world->setForceUpdateAllAabbs(false);
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // Bodies without solids hold this shape, since a rigid body needs one for its bounds and
    // inertia. Such bodies are kept out of pairs by SimulationPair.
    _placeholder = std::make_unique<btSphereShape>(0.05f);
    _querySphere = std::make_unique<btSphereShape>(1.f);
    _queryObject.setCollisionShape(_querySphere.get());
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown();
}

// Runs again from the destructor, where the emptied lists leave nothing to do. Bullet's world lets
// go of each object before the state that owns it is freed.
void PhysicsWorld::Shutdown() {
    _shutdown = true;
    for (auto& c : _colliders) {
        if (c->object) _world->removeCollisionObject(c->object.get());
        // Components outlive their states here; with the pointer cleared, a later Unregister
        // returns at once.
        c->collider->_state = nullptr;
    }
    for (auto& b : _bodies) {
        if (b->inWorld) _world->removeRigidBody(b->body.get());
        b->rigidbody->_state = nullptr;
    }
    // Pairs go without exit events.
    _triggerPairs.clear();
    _collisionPairs.clear();
    _pairsIndexed = false;
    _dirtyColliders.clear();
    _dirtyBodies.clear();
    _bodies.clear();
    _colliders.clear();
    _triggers.clear();
    for (auto& list : _standalone) list.clear();
    _solids.fill(0);
}

void PhysicsWorld::SetRows(const std::vector<LayerMask>& rows) {
    // Layers past the end of a short matrix meet nothing.
    for (size_t i = 0; i < _rows.size(); ++i) _rows[i] = i < rows.size() ? rows[i] : 0;
    // Pairs made under the old matrix go; the next step finds them again.
    for (auto& b : _bodies) MarkDirty(*b);
    // Triggers are left out because QueryTriggers reads the rows afresh each step, and solids are
    // covered by marking their bodies.
    for (auto& c : _colliders)
        if (!c->trigger && !c->body) MarkDirty(*c);
}

// --- registration ----------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (_shutdown || collider._state) return;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->owner = &collider.Object();
    // The id follows registration order and stays with the collider, which is why ties are sorted
    // by it; the index changes when another collider is removed.
    state->id = _nextId++;
    state->index = _colliders.size();
    collider._state = state.get();
    _colliders.push_back(std::move(state));
    // An empty slot at the same index, filled by Bind if the collider turns out to be a trigger.
    _triggers.push_back(nullptr);
    // MarkDirty ignores a state whose flag is set, so the flag must be down for it to be queued.
    _colliders.back()->dirty = false;
    MarkDirty(*_colliders.back());
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState* c = collider._state;
    if (!c) return;
    std::vector<Event> exits;
    // This comes before Unbind, which clears the body that the exit events name.
    DropPairs(*c, exits);
    Unbind(*c);
    // Flush would otherwise follow a pointer to a freed state.
    std::erase(_dirtyColliders, c);
    collider._state = nullptr;
    size_t index = c->index;
    // The last entry takes the freed place in both lists: removing 1 of 0 to 4 moves 4 to 1, and
    // its index is rewritten to match.
    std::swap(_colliders[index], _colliders.back());
    std::swap(_triggers[index], _triggers.back());
    _colliders[index]->index = index;
    _colliders.pop_back();
    _triggers.pop_back();
    // The collider can still be read while its exits are delivered.
    for (auto& e : exits) Deliver(e);
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    if (_shutdown || rigidbody._state) return;
    auto state = std::make_unique<BodyState>();
    state->rigidbody = &rigidbody;
    state->owner = &rigidbody.Object();
    state->index = _bodies.size();
    rigidbody._state = state.get();
    // Taken before the move below, after which `state` is empty; the object itself stays where it
    // is.
    BodyState& b = *state;
    _bodies.push_back(std::move(state));
    b.dirty = false;
    MarkDirty(b);
    SceneObject& o = rigidbody.Object();
    // Equal poses, so there is no movement to draw before the first step.
    b.current = b.previous = {o.Position(), o.Rotation()};
    // Colliders below it may now ride on it.
    for (Collider* c : o.GetComponentsInChildren<Collider>())
        if (c->_state) MarkDirty(*c->_state);
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    BodyState* b = rigidbody._state;
    if (!b) return;
    DetachBody(*b);
    // In registration order, as a walk over every collider would find them: bullets go by the hundred.
    std::vector<ColliderState*> riders = b->riders;
    std::sort(riders.begin(), riders.end(), [](auto* x, auto* y) { return x->index < y->index; });
    // The walk uses a copy because Unbind and SetBody both erase from the body's own list.
    for (ColliderState* c : riders) {
        // Solids lose their place in the compound now; a trigger keeps its own Bullet object until
        // it is bound again.
        if (!c->trigger) Unbind(*c);
        SetBody(*c, nullptr);
        MarkDirty(*c);
    }
    // Only after the loop, because unbinding a solid marks this body dirty again.
    std::erase(_dirtyBodies, b);
    rigidbody._velocity = FromBt(b->body ? b->body->getLinearVelocity() : btVector3(0, 0, 0));
    rigidbody._state = nullptr;
    size_t index = b->index;
    std::swap(_bodies[index], _bodies.back());
    _bodies[index]->index = index;
    _bodies.pop_back();
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider._state) MarkDirty(*collider._state);
}
void PhysicsWorld::MarkDirty(Rigidbody& rigidbody) {
    if (rigidbody._state) MarkDirty(*rigidbody._state);
}
// The flag keeps each state in the queue at most once between flushes.
void PhysicsWorld::MarkDirty(ColliderState& c) {
    if (c.dirty) return;
    c.dirty = true;
    _dirtyColliders.push_back(&c);
}
void PhysicsWorld::MarkDirty(BodyState& b) {
    if (b.dirty) return;
    b.dirty = true;
    _dirtyBodies.push_back(&b);
}

// Looks at the object itself first and then upwards, so the nearest registered body wins.
BodyState* PhysicsWorld::FindBody(const SceneObject& object) const {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (auto& comp : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_state) return rb->_state;
    return nullptr;
}

// Answers from the last binding, so a collider that is still waiting for its first Flush has no
// body.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    ColliderState* c = collider._state;
    return c && c->body ? c->body->rigidbody : nullptr;
}

// --- binding ---------------------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
    // Bind colliders first: they tell their bodies which shapes to hold.
    while (!_dirtyColliders.empty()) {
        auto list = std::move(_dirtyColliders);
        _dirtyColliders.clear();
        for (ColliderState* c : list) {
            // Lowered before binding, so that a mark made during it would queue the collider
            // again.
            c->dirty = false;
            Bind(*c);
        }
    }
    // Taken only once no collider is left, since Bind and Unbind mark the bodies whose solids
    // change.
    auto bodies = std::move(_dirtyBodies);
    _dirtyBodies.clear();
    for (BodyState* b : bodies) {
        b->dirty = false;
        ConfigureBody(*b);
    }
}

// Undoes Bind, except for the shape. It relies on `trigger` still telling how the collider was
// bound, so it must run before that field is read anew.
void PhysicsWorld::Unbind(ColliderState& c) {
    if (c.object) {
        _world->removeCollisionObject(c.object.get());
        c.object.reset();
        _triggers[c.index] = nullptr;
    }
    if (c.body && !c.trigger) {
        // The compound still points to this collider's shape. The body stays out of the world
        // until ConfigureBody has built a new compound, so the shape can be replaced or freed
        // meanwhile.
        DetachBody(*c.body);
        std::erase(c.body->solids, &c);
        MarkDirty(*c.body);
    }
    SetBody(c, nullptr);
    // With neither object nor body left, this only removes the old listing.
    Index(c);
}

// The one place that changes a collider's body, which keeps `riders` matching. Riders include
// triggers, while `solids` holds only what is in the compound.
void PhysicsWorld::SetBody(ColliderState& c, BodyState* body) {
    if (c.body == body) return;
    if (c.body) std::erase(c.body->riders, &c);
    c.body = body;
    if (body) body->riders.push_back(&c);
}

void PhysicsWorld::Bind(ColliderState& c) {
    Unbind(c);
    Collider& col = *c.collider;
    SceneObject& o = col.Object();
    c.trigger = col.IsTrigger();
    // These copies are what UpdatePose and SyncIn later compare with the object to see what
    // changed.
    c.layer = o.Layer();
    c.layerStamp = o.LayerStamp();
    c.stamp = o.TransformStamp();
    c.scale = o.LossyScale();
    c.center = col.Center();
    c.parent = o.Parent();
    SetBody(c, FindBody(o));
    c.shape = MakeShape(col, c.scale);
    // A solid gets no Bullet object of its own; its body carries the shape.
    if (c.body && !c.trigger) {
        c.body->solids.push_back(&c);
        MarkDirty(*c.body);
        Index(c);
        return;
    }
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c);
    // The index tells ColliderOf and the filters which type stands behind the user pointer.
    c.object->setUserIndex(c.trigger ? TriggerObject : StaticObject);
    c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    Pose p = ShapePose(o, c.center);
    c.object->setWorldTransform(ToBt(p.position, p.rotation));
    // A trigger bound again in the middle of a step thus has no path to sweep.
    c.prevPose = c.object->getWorldTransform();
    _world->addCollisionObject(c.object.get());
    // Asleep, it costs no refresh of its bounds in the steps; UpdatePose does that when it moves.
    c.object->setActivationState(ISLAND_SLEEPING);
    if (c.trigger) _triggers[c.index] = &c;
    Index(c);
}

// Can be called repeatedly: both parts check whether they still apply. The count goes down under
// the layer it went up under, even if the body's layer has changed since.
void PhysicsWorld::DetachBody(BodyState& b) {
    if (b.pairLayer >= 0) {
        --_dynamicBodies[static_cast<size_t>(b.pairLayer)];
        b.pairLayer = -1;
    }
    if (b.inWorld) {
        _world->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
}

// Applies all settings anew while the body is out of the world, then adds it with its new shape
// and bounds.
void PhysicsWorld::ConfigureBody(BodyState& b) {
    DetachBody(b);
    Rigidbody& rb = *b.rigidbody;
    SceneObject& o = rb.Object();
    // The Bullet body is made once and kept, so its velocity survives later changes of shape or
    // settings.
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, _placeholder.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(BodyObject);
        b.body->setWorldTransform(ToBt(o.Position(), o.Rotation()));
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        // Hands over the velocity held by the component, including the one that Unregister saved
        // there.
        b.body->setLinearVelocity(ToBt(rb._velocity));
        b.stamp = o.TransformStamp();
    }
    b.layer = o.Layer();
    b.layerStamp = o.LayerStamp();
    // The compound holds the solid colliders in their order; hits name them by that index.
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    // Children are placed in the body's frame: with the body at x 10 and a solid at 12, unrotated,
    // the solid sits at 2.
    btTransform bodyInverse = ToBt(o.Position(), o.Rotation()).inverse();
    for (ColliderState* c : b.solids) {
        SceneObject& co = c->collider->Object();
        Pose world = ShapePose(co, c->center);
        btTransform rel = bodyInverse * ToBt(world.position, world.rotation);
        // Kept so that UpdatePose can tell whether the solid has moved within its body.
        c->relPosition = FromBt(rel.getOrigin());
        c->relRotation = FromBt(rel.getRotation());
        b.compound->addChildShape(rel, c->shape.get());
    }
    btCollisionShape* shape =
        b.solids.empty() ? static_cast<btCollisionShape*>(_placeholder.get()) : b.compound.get();
    b.body->setCollisionShape(shape);
    bool kinematic = rb._isKinematic;
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        b.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means no force or hit moves the body.
        b.body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        b.body->setCollisionFlags(flags);
        // Bullet treats mass 0 as immovable, so a dynamic body keeps at least a tiny one.
        float mass = std::max(rb._mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        b.body->setMassProps(mass, inertia);
    }
    b.body->updateInertiaTensor();
    // Bodies never fall asleep, so Bullet goes on simulating them and refreshing their bounds.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setDamping(Damping(rb._drag), Damping(rb._angularDrag));
    b.body->setAngularFactor(rb._freezeRotation ? 0.f : 1.f);
    if (rb._freezeRotation) b.body->setAngularVelocity(btVector3(0, 0, 0));
    // Fast bodies are swept against what they hit.
    float thinnest = 0.5f;
    for (ColliderState* c : b.solids) thinnest = std::min(thinnest, ThinnestHalf(*c->shape));
    // A threshold of 0 turns the sweep off. A body whose thinnest half is 0.3 is swept once it
    // moves more than that in a step, as at 20 units per second, which is 0.4 in 0.02 s.
    b.body->setCcdMotionThreshold(kinematic || b.solids.empty() ? 0.f : thinnest);
    b.body->setCcdSweptSphereRadius(thinnest * 0.9f);
    // Without this flag, addRigidBody would give the body the world's gravity.
    int bodyFlags = b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    b.body->setFlags(rb._useGravity ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    if (!kinematic && !b.solids.empty()) {
        // MayPair reads these counts. The mask keeps the index within 0 to 31.
        b.pairLayer = b.layer & 31;
        ++_dynamicBodies[static_cast<size_t>(b.pairLayer)];
    }
    _world->addRigidBody(b.body.get());
    b.body->setGravity(rb._useGravity && !kinematic ? _world->getGravity() : btVector3(0, 0, 0));
    b.inWorld = true;
}

// Finds the collider behind a Bullet object; `child` matters only for bodies, as the place among
// their solids.
ColliderState* PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) const {
    switch (object->getUserIndex()) {
        case StaticObject:
        case TriggerObject:
            return static_cast<ColliderState*>(object->getUserPointer());
        case BodyObject: {
            auto* b = static_cast<BodyState*>(object->getUserPointer());
            if (b->solids.empty()) return nullptr;
            // Callers pass -1 when Bullet named no child; the first solid then answers for the
            // body.
            if (child < 0 || child >= static_cast<int>(b->solids.size())) child = 0;
            return b->solids[static_cast<size_t>(child)];
        }
        default:
            return nullptr;
    }
}

bool PhysicsWorld::SimulationPair(const btCollisionObject* a, const btCollisionObject* b) const {
    int ka = a->getUserIndex(), kb = b->getUserIndex();
    // Triggers take no part in the simulation, as QueryTriggers looks for their contacts itself.
    // An index of 0 belongs to neither colliders nor bodies.
    if (ka == TriggerObject || kb == TriggerObject || ka == 0 || kb == 0) return false;
    auto dynamicBody = [](const btCollisionObject* o) {
        return o->getUserIndex() == BodyObject && !o->isStaticOrKinematicObject() &&
               !static_cast<BodyState*>(o->getUserPointer())->solids.empty();
    };
    if (!dynamicBody(a) && !dynamicBody(b)) return false;
    auto layerOf = [](const btCollisionObject* o) {
        // A body pairs by its own object's layer, whatever layers its solids are on.
        if (o->getUserIndex() == BodyObject) {
            auto* body = static_cast<BodyState*>(o->getUserPointer());
            return body->solids.empty() ? -1 : body->layer;
        }
        return static_cast<ColliderState*>(o->getUserPointer())->layer;
    };
    int la = layerOf(a), lb = layerOf(b);
    return la >= 0 && lb >= 0 && Meets(la, lb);
}

// Whether the object could pair with anything at present. A dynamic body with solids always may;
// static colliders and kinematic bodies need a dynamic body on some layer that meets theirs.
bool PhysicsWorld::MayPair(const btCollisionObject* object) const {
    int layer = -1;
    switch (object->getUserIndex()) {
        case StaticObject:
            layer = static_cast<const ColliderState*>(object->getUserPointer())->layer;
            break;
        case BodyObject: {
            auto* b = static_cast<const BodyState*>(object->getUserPointer());
            if (b->solids.empty()) return false;
            if (!object->isStaticOrKinematicObject()) return true;
            layer = b->layer;
            break;
        }
        default:
            return false;
    }
    // Asked both ways round, because SimulationPair may get the two objects in either order and
    // reads only one row.
    for (size_t other = 0; other < _dynamicBodies.size(); ++other)
        if (_dynamicBodies[other] > 0 &&
            (Meets(layer, static_cast<int>(other)) || Meets(static_cast<int>(other), layer)))
            return true;
    return false;
}

IndexEntry* PhysicsWorld::EntryOf(const btCollisionObject* object) const {
    switch (object->getUserIndex()) {
        case StaticObject:
        case TriggerObject:
            return &static_cast<ColliderState*>(object->getUserPointer())->indexed;
        case BodyObject:
            return &static_cast<BodyState*>(object->getUserPointer())->indexed;
        default:
            return nullptr;
    }
}

int PhysicsWorld::GroupOf(const btCollisionObject* object) const {
    // As `MayTouch` sees them: colliders by their layer, and bodies only while they hold solids.
    switch (object->getUserIndex()) {
        case StaticObject:
        case TriggerObject: {
            int layer = static_cast<const ColliderState*>(object->getUserPointer())->layer;
            return LayerBit(layer) ? layer : -1;
        }
        case BodyObject:
            return static_cast<const BodyState*>(object->getUserPointer())->solids.empty()
                       ? -1
                       : Broadphase::BodyGroup;
        default:
            return -1;
    }
}

bool PhysicsWorld::Pairing(const btCollisionObject* object) const {
    return object->getUserIndex() == BodyObject && !object->isStaticOrKinematicObject() &&
           !static_cast<const BodyState*>(object->getUserPointer())->solids.empty();
}

// A coarse test before the exact one. For a body it looks at layers alone, so each solid that is
// hit must still pass Touches.
bool PhysicsWorld::MayTouch(const ColliderState& self, const btCollisionObject* other) const {
    switch (other->getUserIndex()) {
        case StaticObject:
        case TriggerObject:
            return Touches(self, *static_cast<const ColliderState*>(other->getUserPointer()));
        case BodyObject: {
            // Only a solid on a layer that the trigger meets can be a hit: the player's own body need not
            // be tested against every bullet leaving his gun.
            auto* b = static_cast<const BodyState*>(other->getUserPointer());
            return b != self.body &&
                   std::any_of(b->solids.begin(), b->solids.end(),
                               [&](const ColliderState* s) { return Meets(self.layer, s->layer); });
        }
        default:
            return false;
    }
}

// Whether testing this object again could add nothing to what carries `mark`. A body with three
// solids counts as found when two are marked and Touches rules out the third; one without solids
// counts as found too.
bool PhysicsWorld::Found(const ColliderState& self, const btCollisionObject* other, uint64_t mark) const {
    switch (other->getUserIndex()) {
        case StaticObject:
        case TriggerObject:
            return static_cast<const ColliderState*>(other->getUserPointer())->mark == mark;
        case BodyObject: {
            auto* b = static_cast<const BodyState*>(other->getUserPointer());
            return std::all_of(b->solids.begin(), b->solids.end(),
                               [&](const ColliderState* s) { return s->mark == mark || !Touches(self, *s); });
        }
        default:
            return false;
    }
}

// Leaves out the trigger itself, its own body's colliders and those on its own object. The row
// read is the trigger's, and whether the trigger is active is left to the caller.
bool PhysicsWorld::Touches(const ColliderState& self, const ColliderState& other) const {
    if (&self == &other) return false;
    if (self.body && self.body == other.body) return false;
    if (self.owner == other.owner) return false;
    return Meets(self.layer, other.layer) && IsActive(other);
}

// --- one step --------------------------------------------------------------------------------------------

namespace {
/// How far ahead the walks over the colliders ask for a collider's head, which holds its object and stamps,
/// and for that object.
constexpr size_t StateAhead = 8, OwnerAhead = 4;

/// Asks for the head of a collider's state: its object and stamps.
void PrefetchHead(const ColliderState* c) {
    if (!c) return;
    // The start of the state and its layer may lie on different cache lines, so both are asked
    // for.
    PrefetchBytes(c, 1);
    PrefetchBytes(&c->layer, 1);
}
}  // namespace

// Brings one collider to its object's present transform and layer. What a new pose cannot express,
// such as another scale or parent, is only marked, and takes effect at the next Flush.
void PhysicsWorld::UpdatePose(ColliderState& c) {
    SceneObject& o = *c.owner;
    c.stamp = o.TransformStamp();
    if (c.layerStamp != o.LayerStamp()) {
        c.layerStamp = o.LayerStamp();
        c.layer = o.Layer();
        Index(c);
        // GroupOf sorts colliders by layer, so the broadphase has to file this one again.
        if (c.object) _broadphase->Regroup(c.object->getBroadphaseHandle());
        if (!c.trigger && !c.body)
            MarkDirty(c);  // its pairs are made again
        else if (c.body && !c.trigger)
            MarkDirty(*c.body);
    }
    Vec3 scale = o.LossyScale();
    // A new scale needs a new shape, and a new parent may bring another body.
    if (scale != c.scale || o.Parent() != c.parent) {
        MarkDirty(c);
        return;
    }
    if (!c.object) {
        // A solid: its body holds it, unless it moved within the body.
        if (!c.body) return;
        SceneObject& bo = *c.body->owner;
        // A solid on the body's own object moves with it and cannot shift against it.
        if (&bo == &o) return;
        Pose world = ShapePose(o, c.center);
        btTransform rel = ToBt(bo.Position(), bo.Rotation()).inverse() * ToBt(world.position, world.rotation);
        // Compares with the place in the compound, not in the world: if body and solid both move
        // by 10, nothing happens. The tolerances keep rounding from rebuilding the compound while
        // a body turns and travels.
        if (glm::length(FromBt(rel.getOrigin()) - c.relPosition) > 1e-4f ||
            AngleBetween(FromBt(rel.getRotation()), c.relRotation) > 0.01f)
            MarkDirty(*c.body);
        return;
    }
    Pose p = ShapePose(o, c.center);
    c.object->setWorldTransform(ToBt(p.position, p.rotation));
    _world->updateSingleAabb(c.object.get());
}

void PhysicsWorld::SyncIn() {
    // Creates the Bullet bodies of newly registered components, which the loop below reads.
    Flush();
    for (auto& bp : _bodies) {
        BodyState& b = *bp;
        SceneObject& o = *b.owner;
        if (o.LayerStamp() != b.layerStamp) MarkDirty(b);
        if (o.TransformStamp() == b.stamp) continue;
        // Someone wrote the transform: the body goes there.
        b.stamp = o.TransformStamp();
        btTransform t = ToBt(o.Position(), o.Rotation());
        b.body->setWorldTransform(t);
        // Bullet works out a kinematic body's velocity from the gap between these two transforms,
        // so for those the old one is left in place.
        if (!b.rigidbody->_isKinematic) b.body->setInterpolationWorldTransform(t);
        b.current = b.previous = {o.Position(), o.Rotation()};
        // A body that was put somewhere is drawn there at once instead of sliding over.
        b.interpolate = false;
        if (b.inWorld) _world->updateSingleAabb(b.body.get());
    }
    // Which colliders moved is read first, and their poses are written after: a pose write changes no stamp,
    // so the same colliders are written in the same order.
    _moved.clear();
    const size_t n = _colliders.size();
    for (size_t i = 0; i < n; ++i) {
        // Fetches in two stages: at index 0 it asks for the head of collider 8 and the object of
        // collider 4, whose address came with the head asked for four turns earlier.
        if (i + StateAhead < n) PrefetchHead(_colliders[i + StateAhead].get());
        if (i + OwnerAhead < n) PrefetchBytes(_colliders[i + OwnerAhead]->owner, sizeof(SceneObject));
        ColliderState& c = *_colliders[i];
        if (c.owner->TransformStamp() != c.stamp || c.owner->LayerStamp() != c.layerStamp)
            _moved.push_back(&c);
    }
    UpdatePoses(_moved);
    // Applies what the walks over bodies and colliders have marked, before anyone simulates or
    // queries.
    Flush();
}

void PhysicsWorld::UpdatePoses(const std::vector<ColliderState*>& list) {
    // A pose write reads the collider, its object, its Bullet object and shape, and the broadphase's proxy
    // and tree leaf, which all lie apart in memory; each stage reads the address of the next from what the
    // stage before has fetched.
    constexpr size_t ObjectAhead = 4, ProxyAhead = 3, LeafAhead = 2, ParentAhead = 1;
    const size_t n = list.size();
    // Null for a solid, which has no Bullet object of its own.
    auto proxyOf = [&](size_t i) {
        const btCollisionObject* o = list[i]->object.get();
        return o ? static_cast<const btDbvtProxy*>(o->getBroadphaseHandle()) : nullptr;
    };
    for (size_t i = 0; i < n; ++i) {
        if (i + ObjectAhead < n) {
            const ColliderState& c = *list[i + ObjectAhead];
            PrefetchBytes(&c, 1);
            PrefetchBytes(&c.scale, 1);
            PrefetchBytes(&c.indexed, sizeof(IndexEntry));
            PrefetchBytes(c.owner, sizeof(SceneObject));
            if (c.object) {
                PrefetchBytes(c.object.get(), sizeof(btCollisionObject));
                PrefetchBytes(c.shape.get(), 64);
            }
            if (c.indexed.leaf) PrefetchBytes(c.indexed.leaf, sizeof(btDbvtNode));
        }
        if (i + ProxyAhead < n) PrefetchBytes(proxyOf(i + ProxyAhead), sizeof(btDbvtProxy));
        if (i + LeafAhead < n)
            if (const btDbvtProxy* proxy = proxyOf(i + LeafAhead)) {
                PrefetchBytes(proxy->leaf, sizeof(btDbvtNode));
                PrefetchBytes(proxy->links[0], sizeof(btDbvtProxy));
                PrefetchBytes(proxy->links[1], sizeof(btDbvtProxy));
            }
        if (i + ParentAhead < n)
            if (const btDbvtProxy* proxy = proxyOf(i + ParentAhead))
                PrefetchBytes(proxy->leaf->parent, sizeof(btDbvtNode));
        UpdatePose(*list[i]);
    }
}

// One fixed step. The order matters: outside writes go in before the simulation, triggers follow
// the bodies' results, and hooks run last, when both pair lists are complete.
void PhysicsWorld::Step(float dt) {
    SyncIn();
    // Taken after SyncIn, so the trigger's sweep covers what moves during this step and not the
    // gap left by an outside transform write.
    for (ColliderState* c : _triggers)
        if (c) c->prevPose = c->object->getWorldTransform();
    for (auto& bp : _bodies) {
        BodyState& b = *bp;
        if (!b.hasTargetPosition && !b.hasTargetRotation) continue;
        btTransform t = b.body->getWorldTransform();
        // A target for one part alone leaves the other as it is.
        if (b.hasTargetPosition) t.setOrigin(ToBt(b.targetPosition));
        if (b.hasTargetRotation) t.setRotation(ToBt(b.targetRotation));
        b.body->setWorldTransform(t);
        if (!b.rigidbody->_isKinematic) b.body->setInterpolationWorldTransform(t);
    }
    // With 0 substeps allowed, Bullet takes a single step of exactly `dt` and saves up no
    // remainder.
    _world->stepSimulation(dt, 0, dt);
    WriteBack();
    // Writing the bodies back also moved the objects below them. Triggers must follow before the
    // contact queries; solids moved with their body already.
    _moved.clear();
    const size_t n = _triggers.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + StateAhead < n) PrefetchHead(_triggers[i + StateAhead]);
        if (i + OwnerAhead < n && _triggers[i + OwnerAhead])
            PrefetchBytes(_triggers[i + OwnerAhead]->owner, sizeof(SceneObject));
        ColliderState* c = _triggers[i];
        if (c && c->owner->TransformStamp() != c->stamp) _moved.push_back(c);
    }
    UpdatePoses(_moved);
    // Triggers that UpdatePose marked are bound again here, so the queries below see no outdated
    // shape.
    Flush();
    QueryTriggers();
    QueryCollisions();
    DeliverEvents();
}

void PhysicsWorld::WriteBack() {
    for (auto& bp : _bodies) {
        BodyState& b = *bp;
        bool moved = b.hasTargetPosition || b.hasTargetRotation;
        // A target lasts for one step.
        b.hasTargetPosition = b.hasTargetRotation = false;
        // Nothing moved it, so its object's transform stays the authority and is not overwritten.
        if (b.rigidbody->_isKinematic && !moved) {
            b.interpolate = false;
            continue;
        }
        const btTransform& t = b.body->getWorldTransform();
        SceneObject& o = *b.owner;
        b.previous = b.current;
        b.current = {FromBt(t.getOrigin()), glm::normalize(FromBt(t.getRotation()))};
        b.interpolate = true;
        // The step's own write: not a teleport.
        o.SetPositionAndRotation(b.current.position, b.current.rotation);
        // Read after the write, so that SyncIn does not take it for an outside change and
        // InterpolatedPose goes on blending.
        b.stamp = o.TransformStamp();
    }
}

}  // namespace hf::detail
