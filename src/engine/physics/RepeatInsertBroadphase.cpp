#include "engine/physics/RepeatInsertBroadphase.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace hf::detail {

namespace {

static_assert(sizeof(btScalar) == sizeof(uint32_t));

bool SameBits(btScalar a, btScalar b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

/// Whether a new box is the leaf's own to the bit, and finite, so that every sum of its bounds is too.
bool Repeats(const btDbvtVolume& leaf, const btVector3& mins, const btVector3& maxs) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(mins[i]) || !std::isfinite(maxs[i]) || !SameBits(leaf.Mins()[i], mins[i]) ||
            !SameBits(leaf.Maxs()[i], maxs[i]))
            return false;
    return true;
}

}  // namespace

btBroadphaseProxy* RepeatInsertBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                       int shapeType, void* userPtr, int collisionFilterGroup,
                                                       int collisionFilterMask, btDispatcher* dispatcher) {
    // The insert descends from the root it is given and links the new leaf in through the parents. Only
    // without the pair walk that follows it may the root stand in for a while: that walk starts there too.
    btDbvt& set = m_sets[0];
    btDbvtNode* const root = set.m_root;
    const bool beside =
        m_deferedcollide && _last && _last != root && Repeats(_last->volume, aabbMin, aabbMax);
    if (beside) set.m_root = _last;
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    if (beside) set.m_root = root;
    _last = proxy->leaf;
    return proxy;
}

void RepeatInsertBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    _last = nullptr;
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void RepeatInsertBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                     const btVector3& aabbMax, btDispatcher* dispatcher) {
    _last = nullptr;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void RepeatInsertBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    _last = nullptr;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void RepeatInsertBroadphase::resetPool(btDispatcher* dispatcher) {
    _last = nullptr;
    btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace hf::detail
