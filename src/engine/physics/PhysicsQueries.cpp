/*
 * Casts rays through the Bullet world, files colliders by layer so that a short list can be tested
 * without the broadphase tree, and works out where to draw objects between steps. Raycast and
 * RaycastHitsTag first ask NearestDirect, which tests the standalone colliders on the mask's
 * layers one by one or answers Tree, upon which the caller walks the tree with rayTest. Both
 * routes filter and collect through RayCallback, so they accept the same colliders. The lists that
 * NearestDirect reads are kept by Index, which must run after a collider's layer, object or body
 * changes. InterpolatedPose stands apart and reads the two poses stored on a body.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/scene/SceneObject.h"

namespace hf::detail {

namespace {

/// More colliders than this on a ray's layers make the tree walk cheaper than testing each.
constexpr size_t MaxDirectColliders = 32;

bool Accepts(const ColliderState& c, LayerMask mask, bool triggers) {
    return (mask & LayerBit(c.layer)) && (triggers || !c.trigger) && IsActive(c);
}

// Gathers hits in one of two ways. For the nearest, each closer hit lowers m_closestHitFraction,
// which lets Bullet cut the ray short, and `hits` holds one entry at most. With `all`, the
// fraction stays as it was, so Bullet goes on reporting farther hits.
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
    bool Accept(const ColliderState& c) const { return Accepts(c, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet passes the child's index as the triangle index; ColliderOf turns
        // it into the solid at that place.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = world.ColliderOf(r.m_collisionObject, child);
        // A body gets this far when one of its solids is accepted, but the child that was hit may
        // be another one. Leaving the fraction alone keeps the ray open for what lies behind it.
        if (!c || !Accept(*c)) return m_closestHitFraction;
        btVector3 normal = normalInWorld
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all) {
            hits.push_back({c, r.m_hitFraction, FromBt(normal)});
            return m_closestHitFraction;
        }
        // The fraction starts at 1, so a hit at the very end of the ray is not below it; the empty
        // test lets it in.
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

// Takes the collider out of where it was filed, then files it by its present state. The layer it
// was filed under is remembered in listedLayer or solidLayer, because `layer` may already hold the
// new one.
void PhysicsWorld::Index(ColliderState& c) {
    if (c.listedLayer >= 0) {
        auto& list = _standalone[static_cast<size_t>(c.listedLayer)];
        // Removal without shifting: from [A, B, C], taking out A moves C to slot 0, sets its
        // listedSlot to 0 and drops the last place. A collider in the last slot just replaces
        // itself.
        list[c.listedSlot] = list.back();
        list[c.listedSlot]->listedSlot = c.listedSlot;
        list.pop_back();
        c.listedLayer = -1;
    }
    if (c.solidLayer >= 0) {
        --_solids[static_cast<size_t>(c.solidLayer)];
        c.solidLayer = -1;
    }
    if (!LayerBit(c.layer)) return;  // no ray can accept it
    if (c.object) {
        auto& list = _standalone[static_cast<size_t>(c.layer)];
        c.listedLayer = c.layer;
        c.listedSlot = list.size();
        list.push_back(&c);
    } else if (c.body && !c.trigger) {
        // Solids are counted, not listed: NearestDirect only asks whether a layer has one.
        c.solidLayer = c.layer;
        ++_solids[static_cast<size_t>(c.layer)];
    }
}

// Tree means undecided, and the caller must walk the tree. With a tag, Miss can also mean that the
// ray met colliders but none of them carries the tag.
PhysicsWorld::Direct PhysicsWorld::NearestDirect(const btVector3& from, const btVector3& to, LayerMask mask,
                                                 bool triggers, const std::string_view* tag, DirectHit& hit) {
    // A ray down to the ground need not walk the tree past every enemy and bullet when its layers hold
    // only a few colliders of their own. The shapes tested are those whose bounds meet the ray, as the
    // tree walk would test them, and each shape's hit does not depend on the others. Only the order of the
    // walk could tell two equally near hits apart: such a tie goes to the tree.
    size_t count = 0;
    // Clears the lowest set bit each turn: a mask of 10100 in binary visits layers 2 and 4.
    for (LayerMask rest = mask; rest; rest &= rest - 1) {
        const auto l = static_cast<size_t>(std::countr_zero(rest));
        // A solid is part of its body's compound and has no object of its own to test here.
        if (_solids[l] > 0) return Direct::Tree;
        count += _standalone[l].size();
    }
    if (count > MaxDirectColliders) return Direct::Tree;
    btVector3 dir = to - from;
    dir.normalize();
    // A zero component would divide by zero, so a huge value stands in for its inverse.
    const btVector3 inverse(dir[0] == 0 ? BT_LARGE_FLOAT : 1 / dir[0],
                            dir[1] == 0 ? BT_LARGE_FLOAT : 1 / dir[1],
                            dir[2] == 0 ? BT_LARGE_FLOAT : 1 / dir[2]);
    const unsigned int signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    // The direction has length 1, so this is the length of the ray, the farthest at which bounds
    // may be entered.
    const btScalar lambdaMax = dir.dot(to - from);
    std::array<ColliderState*, MaxDirectColliders> met;
    size_t metCount = 0;
    bool tagged = tag == nullptr;
    for (LayerMask rest = mask; rest; rest &= rest - 1) {
        for (ColliderState* c : _standalone[static_cast<size_t>(std::countr_zero(rest))]) {
            if (!Accepts(*c, mask, triggers)) continue;
            const btBroadphaseProxy* proxy = c->object->getBroadphaseHandle();
            const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
            btScalar enter = 1;
            if (!btRayAabb2(from, inverse, signs, bounds, enter, 0, lambdaMax)) continue;
            // This cannot overrun the array: `count` covered these same lists before any filtering
            // and is at most MaxDirectColliders.
            met[metCount++] = c;
            if (!tagged && c->collider->Object().CompareTag(*tag)) tagged = true;
        }
    }
    // Asked for a tag that none of them has: whatever is nearest, it is not tagged.
    if (!tagged) return Direct::Miss;
    btTransform rayFrom = btTransform::getIdentity(), rayTo = btTransform::getIdentity();
    rayFrom.setOrigin(from);
    rayTo.setOrigin(to);
    RayCallback cb(*this, mask, triggers, false);
    bool tie = false;
    hit = {};
    for (size_t i = 0; i < metCount; ++i) {
        btCollisionObject* object = met[i]->object.get();
        // Each shape starts again from the full ray. With the nearest fraction so far as the
        // limit, an equally near second hit would be dropped and the tie go unseen.
        cb.m_closestHitFraction = 1;
        cb.m_collisionObject = nullptr;
        cb.hits.clear();
        btCollisionWorld::rayTestSingle(rayFrom, rayTo, object, object->getCollisionShape(),
                                        object->getWorldTransform(), cb);
        if (cb.hits.empty()) continue;
        const auto& found = cb.hits.front();
        // Only a tie for the nearest place counts: fractions 0.4, 0.4, 0.2 set `tie` at the second
        // and clear it at the third.
        if (!hit.collider || found.fraction < hit.fraction) {
            hit = {found.collider, found.fraction, found.normal};
            tie = false;
        } else if (found.fraction == hit.fraction) {
            tie = true;
        }
    }
    if (tie) return Direct::Tree;
    return hit.collider ? Direct::Hit : Direct::Miss;
}

bool PhysicsWorld::RaycastHitsTag(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                  bool triggers, std::string_view tag) {
    Flush();
    Vec3 dir = Normalized(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (dir == Vec3(0) || !(maxDistance > 0)) return false;
    // Keeps the end point finite when the caller passes infinity as the distance.
    maxDistance = std::min(maxDistance, 1e6f);
    Vec3 to = origin + dir * maxDistance;
    DirectHit direct;
    switch (NearestDirect(ToBt(origin), ToBt(to), mask, triggers, &tag, direct)) {
        case Direct::Miss:
            return false;
        case Direct::Hit:
            return direct.collider->collider->Object().CompareTag(tag);
        case Direct::Tree:
            break;
    }
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, mask, triggers, &hit, nullptr) && hit.collider &&
           hit.collider->Object().CompareTag(tag);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, bool triggers,
                           RaycastHit* closest, std::vector<RaycastHit>* all) {
    Flush();
    Vec3 dir = Normalized(direction);
    if (dir == Vec3(0) || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, 1e6f);
    Vec3 to = origin + dir * maxDistance;
    // The direct test yields one hit only, so a request for all hits goes straight to the tree.
    if (!all) {
        DirectHit direct;
        switch (NearestDirect(ToBt(origin), ToBt(to), mask, triggers, nullptr, direct)) {
            case Direct::Miss:
                return false;
            case Direct::Hit:
                // Fractions are shares of the capped distance: 0.25 of 20 gives a hit 5 away from
                // the origin.
                if (closest)
                    *closest = {direct.collider->collider, origin + dir * (maxDistance * direct.fraction),
                                direct.normal, maxDistance * direct.fraction};
                return true;
            case Direct::Tree:
                break;
        }
    }
    RayCallback cb(*this, mask, triggers, all != nullptr);
    _world->rayTest(ToBt(origin), ToBt(to), cb);
    // Equal fractions are ordered by registration id, so the result does not depend on the order
    // of the tree walk.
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
    // The object was moved after the body's pose was last stored; drawing between the old poses
    // would pull it back.
    if (bo.TransformStamp() != b->stamp) return plain;
    Pose drawn{glm::mix(b->previous.position, b->current.position, alpha),
               glm::slerp(b->previous.rotation, b->current.rotation, alpha)};
    if (&bo == &object) return drawn;
    // Carries the object's pose relative to the body over to the drawn body. Without rotation, a
    // body at x 10 drawn at 9.5 shows a child at 12 at 11.5.
    Quat inv = glm::inverse(b->current.rotation);
    Vec3 relPos = inv * (plain.position - b->current.position);
    return {drawn.position + drawn.rotation * relPos, drawn.rotation * (inv * plain.rotation)};
}

}  // namespace hf::detail
