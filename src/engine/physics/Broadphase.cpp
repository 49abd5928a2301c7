#include "engine/physics/Broadphase.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace hf::detail {

namespace {

/// The slack of an index box about the main tree's, so that a slow walker moves its index leaf only now
/// and then.
constexpr btScalar IndexMargin = 0.25f;

btDbvtVolume Widened(const btDbvtVolume& volume) {
    return btDbvtVolume::FromMM(volume.Mins() - btVector3(IndexMargin, IndexMargin, IndexMargin),
                                volume.Maxs() + btVector3(IndexMargin, IndexMargin, IndexMargin));
}

const btDbvtVolume& MainBox(const btDbvtNode* indexLeaf) {
    return static_cast<const btDbvtProxy*>(indexLeaf->data)->leaf->volume;
}

/// Hands on the proxies whose main box meets the query's box, as the main tree's walk would.
struct BoxTester : btDbvt::ICollide {
    BoxTester(const btDbvtVolume& b, btBroadphaseAabbCallback& c) : bounds(b), callback(c) {}
    void Process(const btDbvtNode* leaf) override {
        if (Intersect(MainBox(leaf), bounds)) callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    const btDbvtVolume& bounds;
    btBroadphaseAabbCallback& callback;
};

/// Hands on the proxies whose main box, grown by the swept shape's, the ray passes, as the main tree's
/// walk would.
struct SweepTester : btDbvt::ICollide {
    SweepTester(const btVector3& f, const btVector3& lo, const btVector3& hi, btBroadphaseRayCallback& c)
        : from(f), aabbMin(lo), aabbMax(hi), callback(c) {}
    void Process(const btDbvtNode* leaf) override {
        const btDbvtVolume& box = MainBox(leaf);
        btVector3 bounds[2] = {box.Mins() - aabbMax, box.Maxs() - aabbMin};
        btScalar tmin = 1.f;
        if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.f,
                       callback.m_lambda_max))
            callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    const btVector3& from;
    const btVector3& aabbMin;
    const btVector3& aabbMax;
    btBroadphaseRayCallback& callback;
};

bool SameBox(const btDbvtVolume& a, const btDbvtVolume& b) {
    for (int i = 0; i < 3; ++i)
        if (a.Mins()[i] != b.Mins()[i] || a.Maxs()[i] != b.Maxs()[i]) return false;
    return true;
}

/// Offers every leaf that meets a moved one as a pair, and tallies it, as the base class's walk does.
struct PairOffer : btDbvt::ICollide {
    explicit PairOffer(btDbvtBroadphase& b) : broadphase(b) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                   static_cast<btDbvtProxy*>(b->data));
        ++broadphase.m_newpairs;
    }
    btDbvtBroadphase& broadphase;
};

}  // namespace

void Broadphase::MeetAll(btDbvtProxy* proxy) {
    PairOffer offer(*this);
    m_sets[1].collideTTpersistentStack(m_sets[1].m_root, proxy->leaf, offer);
    m_sets[0].collideTTpersistentStack(m_sets[0].m_root, proxy->leaf, offer);
}

void Broadphase::MeetFew(btDbvtProxy* proxy, bool mayPair) {
    const btDbvtVolume& box = proxy->leaf->volume;
    if (mayPair) {
        btDbvtProxy* found = nullptr;
        int offers = 0;
        for (btDbvtProxy* body : _pairing)
            if (body != proxy && Intersect(body->leaf->volume, box) &&
                m_paircache->needsBroadphaseCollision(body, proxy)) {
                found = body;
                ++offers;
            }
        // Pairs are made in the order of the walk; two at once are left to the walk itself.
        if (offers > 1) {
            MeetAll(proxy);
            return;
        }
        if (found) m_paircache->addOverlappingPair(found, proxy);
    }
    // The tally needs counting only while it could stay below the pair count at the next clean-up: every
    // pair made from now on comes with at least one overlap of its own.
    const int enough = m_paircache->getNumOverlappingPairs() + 1;
    if (m_newpairs >= enough) return;
    WalkLeaves([&](const btDbvtNode* node) { return Intersect(node->volume, box); },
               [&](const btDbvtNode* node) { return node == proxy->leaf || ++m_newpairs < enough; });
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    auto* object = static_cast<const btCollisionObject*>(userPtr);
    const bool mayPair = _world.MayPair(object);
    const bool deferred = m_deferedcollide;
    if (!mayPair) m_deferedcollide = true;
    auto* proxy = static_cast<btDbvtProxy*>(RepeatInsertBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    m_deferedcollide = deferred;
    if (!mayPair && !deferred) MeetFew(proxy, false);
    Index(proxy);
    if (IndexEntry* entry = _world.EntryOf(object); entry && _world.Pairing(object)) {
        entry->pairing = true;
        _pairing.push_back(proxy);
    }
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (IndexEntry* entry = _world.EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        entry && entry->pairing) {
        entry->pairing = false;
        std::erase(_pairing, proxy);
    }
    Unindex(proxy);
    RepeatInsertBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    // Most of what moves every step (enemies, bullets, sensors) can never make a pair, and the tree walk
    // that finds the pairs to refuse costs more than the move itself. The tree is updated as before, so
    // queries walk it in the same order.
    auto* proxy = static_cast<btDbvtProxy*>(absProxy);
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    IndexEntry* entry = _world.EntryOf(object);
    const bool mayPair = _world.MayPair(object);
    const bool walks = mayPair && entry && entry->pairing;
    const bool deferred = m_deferedcollide;
    // The base class walks the tree when it moved the leaf: when it came from the fixed set or its box
    // changed.
    const bool fixed = proxy->stage == STAGECOUNT;
    const btDbvtVolume before = proxy->leaf->volume;
    if (!walks) m_deferedcollide = true;
    RepeatInsertBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = deferred;
    if (mayPair && !walks && !deferred && (fixed || !SameBox(before, proxy->leaf->volume)))
        MeetFew(proxy, true);
    if (!entry || !entry->leaf) return;
    const btDbvtVolume& box = proxy->leaf->volume;
    if (!entry->leaf->volume.Contain(box)) {
        btDbvtVolume widened = Widened(box);
        _index[static_cast<size_t>(entry->group)].update(entry->leaf, widened);
    }
}

void Broadphase::Index(btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    IndexEntry* entry = _world.EntryOf(object);
    if (!entry) return;
    entry->group = _world.GroupOf(object);
    entry->leaf = nullptr;
    if (entry->group < 0 || !((_kept >> entry->group) & 1)) return;
    entry->leaf = _index[static_cast<size_t>(entry->group)].insert(
        Widened(static_cast<btDbvtProxy*>(proxy)->leaf->volume), proxy);
}

void Broadphase::Unindex(btBroadphaseProxy* proxy) {
    IndexEntry* entry = _world.EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!entry) return;
    if (entry->leaf) _index[static_cast<size_t>(entry->group)].remove(entry->leaf);
    entry->leaf = nullptr;
    entry->group = -1;
}

void Broadphase::Regroup(btBroadphaseProxy* proxy) {
    IndexEntry* entry = _world.EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!entry ||
        entry->group == _world.GroupOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
        return;
    Unindex(proxy);
    Index(proxy);
}

void Broadphase::Keep(uint64_t groups) {
    const uint64_t fresh = groups & ~_kept;
    if (!fresh) return;
    _kept |= fresh;
    WalkLeaves([](const btDbvtNode*) { return true; },
               [&](const btDbvtNode* node) {
                   auto* proxy = static_cast<btDbvtProxy*>(node->data);
                   IndexEntry* entry =
                       _world.EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                   if (entry && entry->group >= 0 && ((fresh >> entry->group) & 1))
                       entry->leaf = _index[static_cast<size_t>(entry->group)].insert(
                           Widened(proxy->leaf->volume), proxy);
                   return true;
               });
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                          btBroadphaseAabbCallback& callback) {
    if (!_groups) {
        btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
        return;
    }
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    BoxTester tester(bounds, callback);
    for (size_t g = 0; g < _index.size(); ++g)
        if ((_groups >> g) & 1) _index[g].collideTV(_index[g].m_root, bounds, tester);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
    if (!_groups) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
        return;
    }
    SweepTester tester(rayFrom, aabbMin, aabbMax, callback);
    for (size_t g = 0; g < _index.size(); ++g)
        if ((_groups >> g) & 1)
            _index[g].rayTestInternal(_index[g].m_root, rayFrom, rayTo, callback.m_rayDirectionInverse,
                                      callback.m_signs, callback.m_lambda_max, aabbMin, aabbMax, _stack,
                                      tester);
}

}  // namespace hf::detail
