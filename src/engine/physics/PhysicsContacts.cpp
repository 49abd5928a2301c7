#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace hf::detail {

namespace {

uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}

/// A sphere or a capsule as the points within `radius` of the segment from `a` to `b`.
struct Core {
    btVector3 a, b;
    btScalar radius = 0;
};

bool CoreOf(const btCollisionShape& shape, const btTransform& pose, Core& core) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.a = core.b = pose.getOrigin();
            core.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            core.a = pose.getOrigin() - half;
            core.b = pose.getOrigin() + half;
            core.radius = capsule.getRadius();
            return true;
        }
        default:
            return false;
    }
}

/// The squared distance between the segments p0-p1 and q0-q1; either may be a point.
btScalar SegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                          const btVector3& q1) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    constexpr btScalar Tiny = 1e-12f;
    btScalar s = 0, t = 0;
    if (a <= Tiny && e <= Tiny) return r.length2();
    if (a <= Tiny) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= Tiny) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > Tiny ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

/// Tells apart, before the exact test, the spheres and capsules that a trigger's sphere plainly misses: the
/// sphere travels along a segment (a point for a still query), and whatever stays farther from it than the
/// two radii, the distance up to which a contact is kept and a margin well beyond the exact tests' tolerance
/// finds no contact there, so the exact test is skipped for it only.
struct Reach {
    static constexpr btScalar Margin = 0.05f;
    bool known = false;
    btVector3 from, to;
    btScalar radius = 0;

    Reach(const btCollisionShape& shape, const btTransform& start, const btTransform& end) {
        if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
        known = true;
        from = start.getOrigin();
        to = end.getOrigin();
        // A contact is kept up to the pair's breaking distance, which is at most the sphere's own (or the
        // fixed one, where distances are not relative to the shapes).
        const btScalar breaking =
            std::max(gContactBreakingThreshold, shape.getContactBreakingThreshold(gContactBreakingThreshold));
        radius = static_cast<const btSphereShape&>(shape).getRadius() + breaking + Margin;
    }
    /// False only where the object certainly lies out of reach.
    bool MayMeet(const btCollisionObject& other) const {
        Core core;
        if (!known || !CoreOf(*other.getCollisionShape(), other.getWorldTransform(), core)) return true;
        const btScalar reach = radius + core.radius;
        return SegmentDistance2(from, to, core.a, core.b) <= reach * reach;
    }
};

/// Collects every collider that a trigger touches.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    TouchCallback(PhysicsWorld& w, const ColliderState* s, const btCollisionObject* q, LayerMask m, float f,
                  std::vector<ColliderState*>& o)
        : world(w),
          self(s),
          query(q),
          mask(m),
          fraction(f),
          out(o),
          reach(*q->getCollisionShape(), q->getWorldTransform(), q->getWorldTransform()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == query) return false;
        // What an earlier test of this query found already need not be tested again.
        if (self)
            return world.MayTouch(*self, other) && !world.Found(*self, other, mark) && reach.MayMeet(*other);
        return other->getUserIndex() != 0;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderState* c = world.ColliderOf(other, firstIsQuery ? i1 : i0);
        if (!c || c->mark == mark) return 0;
        if (self ? !world.Touches(*self, *c) : ((mask & LayerBit(c->layer)) == 0 || !IsActive(*c))) return 0;
        c->mark = mark;
        out.push_back(c);
        return 0;
    }
    PhysicsWorld& world;
    const ColliderState* self;
    const btCollisionObject* query;
    LayerMask mask;
    float fraction;
    std::vector<ColliderState*>& out;
    uint64_t mark = 0;
    Reach reach;
};

/// Collects every collider that a moving trigger passes, with the fraction of the move where it met it.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(PhysicsWorld& w, const ColliderState& s, const btTransform& from, const btTransform& to,
                  std::vector<std::pair<ColliderState*, float>>& o)
        : world(w), self(s), out(o), reach(*s.shape, from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // What the trigger touched where it started is met there first, whatever the sweep would find.
        return other != self.object.get() && world.MayTouch(self, other) &&
               !world.Found(self, other, touched) && reach.MayMeet(*other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = world.ColliderOf(r.m_hitCollisionObject, child);
        if (c && world.Touches(self, *c)) out.emplace_back(c, r.m_hitFraction);
        return m_closestHitFraction;  // keep every hit, not only the nearest
    }
    PhysicsWorld& world;
    const ColliderState& self;
    std::vector<std::pair<ColliderState*, float>>& out;
    uint64_t touched = 0;  // the mark of what the trigger touched where it started
    Reach reach;
};

}  // namespace

void PhysicsWorld::QueryTriggers() {
    _freshPairs.clear();
    for (ColliderState* trigger : _triggers) {
        if (!trigger || !IsActive(*trigger)) continue;
        ColliderState& t = *trigger;
        TriggerHits(t);
        for (const Hit& h : _hits)
            _freshPairs.push_back({PairKey(t.id, h.other->id), &t, h.other, false, false, {}});
    }
    Diff(_triggerPairs, _freshPairs, true);
}

void PhysicsWorld::TriggerHits(ColliderState& t) {
    _hits.clear();
    thread_local std::vector<ColliderState*> touching;
    thread_local std::vector<std::pair<ColliderState*, float>> swept;
    touching.clear();
    swept.clear();
    btCollisionObject* obj = t.object.get();
    btTransform end = obj->getWorldTransform();
    // What it may touch: the layers it meets, and every body with solids.
    struct Scope {
        Broadphase& broadphase;
        ~Scope() { broadphase.EndTriggerQuery(); }
    } scope{*_broadphase};
    _broadphase->BeginTriggerQuery(_rows[static_cast<size_t>(t.layer & 31)] |
                                   (uint64_t(1) << Broadphase::BodyGroup));
    uint64_t mark = NextMark();
    float travel = (end.getOrigin() - t.prevPose.getOrigin()).length();
    uint64_t found = NextMark();
    if (travel > ThinnestHalf(*t.shape)) {
        // Too fast to be seen at its two ends alone: what it passes on the way counts too.
        obj->setWorldTransform(t.prevPose);
        TouchCallback start(*this, &t, obj, AllLayers, 0, touching);
        start.mark = mark;
        _world->contactTest(obj, start);
        obj->setWorldTransform(end);
        for (ColliderState* c : touching) swept.emplace_back(c, 0.f);
        touching.clear();
        SweepCallback sweep(*this, t, t.prevPose, end, swept);
        sweep.touched = mark;
        _world->convexSweepTest(t.shape.get(), t.prevPose, end, sweep);
        // Whatever the start or the sweep met is met before the end, where it need not be tested again.
        for (auto& [c, f] : swept) c->mark = found;
    }
    TouchCallback now(*this, &t, obj, AllLayers, 1, touching);
    now.mark = found;
    _world->contactTest(obj, now);
    for (ColliderState* c : touching) swept.emplace_back(c, 1.f);
    // Nearest first; ties by registration, so that the order never depends on the broadphase.
    std::sort(swept.begin(), swept.end(), [](auto& a, auto& b) {
        return a.second != b.second ? a.second < b.second : a.first->id < b.first->id;
    });
    mark = NextMark();
    for (auto& [c, f] : swept) {
        if (c->mark == mark) continue;
        c->mark = mark;
        _hits.push_back({c, f});
    }
}

void PhysicsWorld::QueryCollisions() {
    _freshPairs.clear();
    int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(0);
        ColliderState* a = ColliderOf(m->getBody0(), pt.m_index0);
        ColliderState* b = ColliderOf(m->getBody1(), pt.m_index1);
        if (!a || !b || a == b || !IsActive(*a) || !IsActive(*b)) continue;
        Collision contact;
        contact.point = FromBt(pt.getPositionWorldOnB());
        contact.normal = FromBt(pt.m_normalWorldOnB);
        auto velocity = [](const btCollisionObject* o) {
            const btRigidBody* rb = btRigidBody::upcast(o);
            return rb ? FromBt(rb->getLinearVelocity()) : Vec3(0);
        };
        contact.relativeVelocity = velocity(m->getBody0()) - velocity(m->getBody1());
        _freshPairs.push_back({PairKey(a->id, b->id), a, b, false, false, contact});
    }
    Diff(_collisionPairs, _freshPairs, false);
}

void PhysicsWorld::Diff(std::vector<Pair>& current, std::vector<Pair>& fresh, bool trigger) {
    // One pair once, in the order first found.
    _order.clear();
    for (uint32_t i = 0; i < fresh.size(); ++i) _order.emplace_back(fresh[i].key, i);
    std::sort(_order.begin(), _order.end());
    bool repeats = false;
    for (size_t i = 1; i < _order.size(); ++i)
        if (_order[i].first == _order[i - 1].first) {
            fresh[_order[i].second].dead = true;
            repeats = true;
        }
    if (repeats) std::erase_if(fresh, [](const Pair& p) { return p.dead; });
    _newKeys.clear();
    for (auto& [key, index] : _order)
        if (_newKeys.empty() || _newKeys.back() != key) _newKeys.push_back(key);
    _oldKeys.clear();
    for (auto& p : current)
        if (!p.dead) _oldKeys.push_back(p.key);
    std::sort(_oldKeys.begin(), _oldKeys.end());
    EventKind exitKind = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
    for (auto& p : current)
        if (!p.dead && !std::binary_search(_newKeys.begin(), _newKeys.end(), p.key))
            _exits.push_back(MakeEvent(exitKind, p));
    for (auto& p : fresh) p.announced = std::binary_search(_oldKeys.begin(), _oldKeys.end(), p.key);
    current.swap(fresh);
    _pairsIndexed = false;
}

PhysicsWorld::Event PhysicsWorld::MakeEvent(EventKind kind, const Pair& p) const {
    Event e{kind, Ref<Collider>(p.a->collider), Ref<Collider>(p.b->collider), {}, {}, p.contact};
    if (p.a->body) e.bodyA = Ref<SceneObject>(&p.a->body->rigidbody->Object());
    if (p.b->body) e.bodyB = Ref<SceneObject>(&p.b->body->rigidbody->Object());
    return e;
}

void PhysicsWorld::DeliverEvents() {
    // Exits first, while both colliders can still be read; then enters, in the order found.
    auto exits = std::move(_exits);
    _exits.clear();
    for (auto& e : exits) Deliver(e);
    exits.clear();
    if (_exits.capacity() < exits.capacity()) _exits.swap(exits);
    for (std::vector<Pair>* list : {&_triggerPairs, &_collisionPairs}) {
        bool trigger = list == &_triggerPairs;
        for (size_t i = 0; i < list->size(); ++i) {
            Pair& p = (*list)[i];
            if (p.dead || p.announced) continue;
            p.announced = true;
            Deliver(MakeEvent(trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p));
        }
    }
}

void PhysicsWorld::DropPairs(ColliderState& c, std::vector<Event>& exits) {
    if (!_pairsIndexed) IndexPairs();
    if (c.pairBuild != _pairBuild) return;
    const size_t triggers = _triggerPairs.size();
    for (uint32_t i = c.pairFirst, end = c.pairFirst + c.pairCount; i < end; ++i) {
        const size_t slot = _pairSlots[i];
        const bool trigger = slot < triggers;
        Pair& p = trigger ? _triggerPairs[slot] : _collisionPairs[slot - triggers];
        if (p.dead) continue;
        p.dead = true;
        if (p.announced)
            exits.push_back(MakeEvent(trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p));
    }
}

void PhysicsWorld::IndexPairs() {
    _pairsIndexed = true;
    const uint64_t build = ++_pairBuild;
    constexpr uint32_t Unplaced = UINT32_MAX;
    // Count each collider's pairs, then give each its run at its first pair and fill it in list order.
    size_t live = 0;
    for (std::vector<Pair>* list : {&_triggerPairs, &_collisionPairs})
        for (const Pair& p : *list) {
            if (p.dead) continue;
            for (ColliderState* x : {p.a, p.b}) {
                if (x->pairBuild != build) {
                    x->pairBuild = build;
                    x->pairCount = 0;
                    x->pairFill = Unplaced;
                }
                ++x->pairCount;
            }
            live += 2;
        }
    _pairSlots.resize(live);
    uint32_t next = 0, slot = 0;
    for (std::vector<Pair>* list : {&_triggerPairs, &_collisionPairs})
        for (const Pair& p : *list) {
            if (!p.dead)
                for (ColliderState* x : {p.a, p.b}) {
                    if (x->pairFill == Unplaced) {
                        x->pairFirst = x->pairFill = next;
                        next += x->pairCount;
                    }
                    _pairSlots[x->pairFill++] = slot;
                }
            ++slot;
        }
}

void PhysicsWorld::Deliver(const Event& e) {
    Collider* a = e.a.TryGet();
    Collider* b = e.b.TryGet();
    if (!a || !b) return;
    bool collision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit;
    auto side = [&](Collider& self, Collider& other, const Ref<SceneObject>& body, bool flip) {
        Collision contact = e.contact;
        if (collision) {
            contact.collider = &other;
            contact.rigidbody = other.AttachedRigidbody();
            if (flip) {
                contact.normal = -contact.normal;
                contact.relativeVelocity = -contact.relativeVelocity;
            }
        }
        DeliverTo(self.Object(), e.kind, other, contact);
        SceneObject* bodyObject = body.TryGet();
        if (bodyObject && bodyObject != &self.Object()) DeliverTo(*bodyObject, e.kind, other, contact);
    };
    // The pair's normal points from b to a.
    side(*a, *b, e.bodyA, false);
    if (e.b.TryGet() && e.a.TryGet()) side(*b, *a, e.bodyB, true);
}

void PhysicsWorld::DeliverTo(SceneObject& object, EventKind kind, Collider& other, const Collision& contact) {
    // Index loop: a hook may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        if (!c->Type().hooks.contact || !c->IsActiveAndEnabled() || !c->IsInjected()) continue;
        try {
            switch (kind) {
                case EventKind::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case EventKind::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case EventKind::CollisionEnter:
                    c->OnCollisionEnter(contact);
                    break;
                case EventKind::CollisionExit:
                    c->OnCollisionExit(contact);
                    break;
            }
        } catch (const std::exception& ex) {
            static const char* names[] = {"OnTriggerEnter", "OnTriggerExit", "OnCollisionEnter",
                                          "OnCollisionExit"};
            Runtime::ReportException(&object, names[static_cast<int>(kind)], ex);
        }
    }
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& out) {
    Flush();
    out.clear();
    if (!(radius > 0)) return;
    _querySphere->setUnscaledRadius(radius);
    _queryObject.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    thread_local std::vector<ColliderState*> found;
    found.clear();
    TouchCallback cb(*this, nullptr, &_queryObject, mask, 0, found);
    cb.mark = NextMark();
    _world->contactTest(&_queryObject, cb);
    for (ColliderState* c : found) out.push_back(c->collider);
}

}  // namespace hf::detail
