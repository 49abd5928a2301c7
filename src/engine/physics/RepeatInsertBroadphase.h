#pragma once
// Part of the broadphase of the physics world. Only the physics sources include this header.
#include <btBulletCollisionCommon.h>

namespace hf::detail {

/// Bullet's tree broadphase, where a new proxy with the very box of the proxy made just before it goes
/// straight beside that one, which is where the descent from the root would take it.
///
/// A burst of bullets leaves the gun with boxes alike to the bit. The tree's descent sends such a box to the
/// second child on a tie, so each new one hangs below the last and the next descent walks the whole chain.
/// While nothing else changed the tree since the last insert, that walk ends at the last leaf: at its parent
/// the box is nearest to it (a tie at worst, won by the second child, where the last leaf hangs), and every
/// node above only grew to take the box in, which leaves each choice on the way as it was. So the tree comes
/// out node for node as the plain insert would make it.
///
/// A proxy of the dynamic set that moves without looking for pairs at once (the pair walk deferred) is moved
/// here as the base class moves it, step for step and to the bit: the same counts, the same tree with its
/// nodes taken and freed in the same order, the same stage lists. Only the descent to the new place asks
/// ahead for the nodes below the two it weighs, which lie all over memory.
class RepeatInsertBroadphase : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

private:
    /// Takes the leaf out of the dynamic tree and puts it back with the given volume.
    void MoveLeaf(btDbvtNode* leaf, const btDbvtVolume& volume);
    /// The leaf that the last new proxy got in the dynamic tree, while the tree is as that insert left it.
    btDbvtNode* _last = nullptr;
};

}  // namespace hf::detail
