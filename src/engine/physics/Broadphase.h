#pragma once
// The broadphase of the physics world. Only the physics sources include this header.
#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/RepeatInsertBroadphase.h"

namespace hf::detail {

class PhysicsWorld;

/// Where a proxy stands in the broadphase's trigger index.
struct IndexEntry {
    btDbvtNode* leaf = nullptr;
    int group = -1;
    bool pairing = false;  // a dynamic body with solids: it may pair with anything that meets its layer
};

/// Bullet's tree broadphase with shortcuts that keep what it finds.
///
/// A moved proxy looks for new pairs at once only where the world's pair filter could keep one. One that
/// can pair only with the few dynamic bodies with solids (an enemy near a loose hatch) is held against
/// those alone, not against the whole tree. A pair found is made at the same moment as before, and the
/// tally of overlaps that the tree walk keeps (`m_newpairs`, which decides how many pairs the next
/// clean-up looks at) is kept as far as it can matter: exactly, or at least up to one more than there are
/// pairs. The walk that a new proxy which can never pair makes is tallied the same way.
///
/// While a trigger queries (between `BeginTriggerQuery` and `EndTriggerQuery`), box and sweep tests walk
/// a second set of trees instead of the main one: there the proxies stand by the layer of their collider,
/// and the bodies with solids in a group of their own, so a bullet never walks the other bullets bunched
/// at the gun. Those trees' boxes enclose the main tree's, and each proxy that they give is held to the
/// main tree's own test of its box, so the query meets the same proxies, only in another order: trigger
/// hits are sorted afterwards, so they come out the same. A group is kept from the first query that needs
/// it, so the bullets that no trigger looks for cost nothing there.
class Broadphase : public RepeatInsertBroadphase {
public:
    /// The group of the bodies with solid colliders; groups below it are layers.
    static constexpr int BodyGroup = 32;
    static constexpr int GroupCount = 33;

    explicit Broadphase(const PhysicsWorld& world) : _world(world) {}

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;

    /// Box and sweep tests walk only these groups (bit per group) until `EndTriggerQuery`.
    void BeginTriggerQuery(uint64_t groups) {
        Keep(groups);
        _groups = groups;
    }
    void EndTriggerQuery() { _groups = 0; }
    /// Moves a proxy to the group that the world now gives it (its collider changed layer).
    void Regroup(btBroadphaseProxy* proxy);

private:
    /// What the tree walk for a proxy that moved or came would do, for one that can pair with none but the
    /// dynamic bodies with solids (or, with `mayPair` false, with nothing at all).
    void MeetFew(btDbvtProxy* proxy, bool mayPair);
    /// The tree walk itself, as the base class makes it.
    void MeetAll(btDbvtProxy* proxy);
    void Index(btBroadphaseProxy* proxy);
    void Unindex(btBroadphaseProxy* proxy);
    /// Keeps the groups of `groups` from now on, filling those not kept yet.
    void Keep(uint64_t groups);
    /// Walks the main trees depth first, into the nodes that `enter` accepts, handing each leaf to `leaf`
    /// until it returns false.
    template <class Enter, class Leaf>
    void WalkLeaves(Enter&& enter, Leaf&& leaf) {
        for (const btDbvt& set : m_sets) {
            if (!set.m_root) continue;
            _stack.resize(0);
            _stack.push_back(set.m_root);
            while (_stack.size() > 0) {
                const btDbvtNode* node = _stack[_stack.size() - 1];
                _stack.pop_back();
                if (!enter(node)) continue;
                if (node->isinternal()) {
                    _stack.push_back(node->childs[0]);
                    _stack.push_back(node->childs[1]);
                } else if (!leaf(node)) {
                    return;
                }
            }
        }
    }

    const PhysicsWorld& _world;
    std::array<btDbvt, GroupCount> _index;
    uint64_t _groups = 0;
    uint64_t _kept = 0;  // the groups whose trees are kept
    btAlignedObjectArray<const btDbvtNode*> _stack;
    std::vector<btDbvtProxy*> _pairing;  // dynamic bodies with solids
};

}  // namespace hf::detail
