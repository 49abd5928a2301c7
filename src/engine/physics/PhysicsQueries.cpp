#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace hf::detail {

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(PhysicsWorld& w, LayerMask m, bool t, bool a) : world(w), mask(m), triggers(t), all(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other->getUserIndex() == BodyObject) {
            // A body's shapes are tested only when one of its solids could be the answer: a ray down to
            // the ground passes a crowd of enemy bodies.
            auto* body = static_cast<const BodyState*>(other->getUserPointer());
            return std::any_of(body->solids.begin(), body->solids.end(),
                               [this](const ColliderState* s) { return Accept(*s); });
        }
        ColliderState* c = world.ColliderOf(other, -1);
        return c && Accept(*c);
    }
    bool Accept(const ColliderState& c) const {
        return (mask & LayerBit(c.layer)) && (triggers || !c.trigger) && IsActive(c);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = world.ColliderOf(r.m_collisionObject, child);
        if (!c || !Accept(*c)) return m_closestHitFraction;
        btVector3 normal = normalInWorld
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all) {
            hits.push_back({c, r.m_hitFraction, FromBt(normal)});
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < m_closestHitFraction || hits.empty()) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, {c, r.m_hitFraction, FromBt(normal)});
        }
        return m_closestHitFraction;
    }
    struct Found {
        ColliderState* collider;
        float fraction;
        Vec3 normal;
    };
    PhysicsWorld& world;
    LayerMask mask;
    bool triggers, all;
    std::vector<Found> hits;
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, bool triggers,
                           RaycastHit* closest, std::vector<RaycastHit>* all) {
    Flush();
    Vec3 dir = Normalized(direction);
    if (dir == Vec3(0) || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, 1e6f);
    Vec3 to = origin + dir * maxDistance;
    RayCallback cb(*this, mask, triggers, all != nullptr);
    _world->rayTest(ToBt(origin), ToBt(to), cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id < b.collider->id;
    });
    for (auto& h : cb.hits) {
        RaycastHit hit{h.collider->collider, origin + dir * (maxDistance * h.fraction), h.normal,
                       maxDistance * h.fraction};
        if (closest) *closest = hit;
        if (!all) break;
        all->push_back(hit);
    }
    return !cb.hits.empty();
}

// --- drawing ---------------------------------------------------------------------------------------------

Pose PhysicsWorld::InterpolatedPose(const SceneObject& object, float alpha) const {
    Pose plain{object.Position(), object.Rotation()};
    BodyState* b = FindBody(object);
    if (!b || !b->interpolate) return plain;
    const SceneObject& bo = b->rigidbody->Object();
    if (bo.TransformStamp() != b->stamp) return plain;
    Pose drawn{glm::mix(b->previous.position, b->current.position, alpha),
               glm::slerp(b->previous.rotation, b->current.rotation, alpha)};
    if (&bo == &object) return drawn;
    Quat inv = glm::inverse(b->current.rotation);
    Vec3 relPos = inv * (plain.position - b->current.position);
    return {drawn.position + drawn.rotation * relPos, drawn.rotation * (inv * plain.rotation)};
}

}  // namespace hf::detail
