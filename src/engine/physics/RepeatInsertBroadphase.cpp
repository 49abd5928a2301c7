#include "engine/physics/RepeatInsertBroadphase.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <new>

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

// The tree's own steps, each as the tree makes it, in plain arithmetic: a merge keeps the first bound on
// ties, a containment or overlap test fails on a NaN, and the descent goes to the first child only when
// it is strictly nearer.

bool Overlaps(const btDbvtVolume& a, const btDbvtVolume& b) {
    for (int i = 0; i < 3; ++i)
        if (!(a.Maxs()[i] >= b.Mins()[i] && b.Maxs()[i] >= a.Mins()[i])) return false;
    return true;
}

bool Holds(const btDbvtVolume& outer, const btDbvtVolume& inner) {
    for (int i = 0; i < 3; ++i)
        if (!(inner.Mins()[i] >= outer.Mins()[i] && outer.Maxs()[i] >= inner.Maxs()[i])) return false;
    return true;
}

bool Differ(const btDbvtVolume& a, const btDbvtVolume& b) {
    for (int i = 0; i < 3; ++i)
        if (a.Mins()[i] != b.Mins()[i] || a.Maxs()[i] != b.Maxs()[i]) return true;
    return false;
}

void MergeInto(const btDbvtVolume& a, const btDbvtVolume& b, btDbvtVolume& out) {
    for (int i = 0; i < 3; ++i) {
        out.tMins()[i] = a.Mins()[i] < b.Mins()[i] ? a.Mins()[i] : b.Mins()[i];
        out.tMaxs()[i] = a.Maxs()[i] > b.Maxs()[i] ? a.Maxs()[i] : b.Maxs()[i];
    }
}

/// Twice the distance of the centres, along the axes.
btScalar Distance(const btVector3& sum, const btDbvtVolume& v) {
    const btScalar dx = std::fabs(sum.x() - (v.Mins().x() + v.Maxs().x()));
    const btScalar dy = std::fabs(sum.y() - (v.Mins().y() + v.Maxs().y()));
    const btScalar dz = std::fabs(sum.z() - (v.Mins().z() + v.Maxs().z()));
    return dx + dy + dz;
}

int IndexOf(const btDbvtNode* node) {
    return node->parent->childs[1] == node ? 1 : 0;
}

/// Asks for both cache lines that a node may span. Any address will do, a null one among them (below a leaf).
void PrefetchNode(const btDbvtNode* node) {
    const auto at = reinterpret_cast<uintptr_t>(node);
    __builtin_prefetch(reinterpret_cast<const void*>(at));
    __builtin_prefetch(reinterpret_cast<const void*>(at + sizeof(btDbvtNode) - 1));
}

/// Frees the node kept for the next insert and keeps this one instead.
void DeleteNode(btDbvt& tree, btDbvtNode* node) {
    btAlignedFree(tree.m_free);
    tree.m_free = node;
}

btDbvtNode* CreateNode(btDbvt& tree, btDbvtNode* parent, const btDbvtVolume& a, const btDbvtVolume& b) {
    btDbvtNode* node;
    if (tree.m_free) {
        node = tree.m_free;
        tree.m_free = nullptr;
    } else {
        node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    }
    node->parent = parent;
    node->data = nullptr;
    node->childs[1] = nullptr;
    MergeInto(a, b, node->volume);
    return node;
}

/// Unlinks a leaf and shrinks the nodes above it; gives the lowest node whose volume stayed, or the root.
btDbvtNode* RemoveLeaf(btDbvt& tree, btDbvtNode* leaf) {
    if (leaf == tree.m_root) {
        tree.m_root = nullptr;
        return nullptr;
    }
    btDbvtNode* parent = leaf->parent;
    btDbvtNode* prev = parent->parent;
    btDbvtNode* sibling = parent->childs[parent->childs[1] == leaf ? 0 : 1];
    if (!prev) {
        tree.m_root = sibling;
        sibling->parent = nullptr;
        DeleteNode(tree, parent);
        return tree.m_root;
    }
    prev->childs[IndexOf(parent)] = sibling;
    sibling->parent = prev;
    DeleteNode(tree, parent);
    while (prev) {
        const btDbvtVolume before = prev->volume;
        MergeInto(prev->childs[0]->volume, prev->childs[1]->volume, prev->volume);
        if (!Differ(before, prev->volume)) return prev;
        prev = prev->parent;
    }
    return tree.m_root;
}

/// Hangs a leaf beside the leaf nearest to it below `root` and grows the nodes above.
void InsertLeaf(btDbvt& tree, btDbvtNode* root, btDbvtNode* leaf) {
    if (!tree.m_root) {
        tree.m_root = leaf;
        leaf->parent = nullptr;
        return;
    }
    const btVector3 sum = leaf->volume.Mins() + leaf->volume.Maxs();
    while (root->isinternal()) {
        const btDbvtNode* a = root->childs[0];
        const btDbvtNode* b = root->childs[1];
        PrefetchNode(a->childs[0]);
        PrefetchNode(a->childs[1]);
        PrefetchNode(b->childs[0]);
        PrefetchNode(b->childs[1]);
        root = root->childs[Distance(sum, a->volume) < Distance(sum, b->volume) ? 0 : 1];
    }
    btDbvtNode* prev = root->parent;
    btDbvtNode* node = CreateNode(tree, prev, leaf->volume, root->volume);
    node->childs[0] = root;
    node->childs[1] = leaf;
    if (!prev) {
        root->parent = node;
        leaf->parent = node;
        tree.m_root = node;
        return;
    }
    prev->childs[IndexOf(root)] = node;
    root->parent = node;
    leaf->parent = node;
    do {
        if (Holds(prev->volume, node->volume)) break;
        MergeInto(prev->childs[0]->volume, prev->childs[1]->volume, prev->volume);
        node = prev;
    } while ((prev = node->parent));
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

void RepeatInsertBroadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin,
                                     const btVector3& aabbMax, btDispatcher* dispatcher) {
    _last = nullptr;
    auto* proxy = static_cast<btDbvtProxy*>(absProxy);
    // A proxy coming from the fixed set, a move that looks for pairs at once and a tree that starts its
    // inserts below the root take the base class's own way.
    if (proxy->stage == STAGECOUNT || !m_deferedcollide || m_sets[0].m_lkhd >= 0) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvtNode* leaf = proxy->leaf;
    bool moved = true;
    ++m_updates_call;
    if (!Overlaps(volume, leaf->volume)) {
        MoveLeaf(leaf, volume);  // a jump: the leaf takes the box as it is
    } else if (Holds(leaf->volume, volume)) {
        moved = false;
    } else {
        // The leaf takes the box grown by the margin, and on each axis by the predicted motion, towards
        // where the box went.
        btVector3 velocity = ((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * m_prediction;
        const btVector3 delta = aabbMin - proxy->m_aabbMin;
        for (int i = 0; i < 3; ++i) {
            if (delta[i] < 0) velocity[i] = -velocity[i];
            volume.tMins()[i] = volume.Mins()[i] - gDbvtMargin;
            volume.tMaxs()[i] = volume.Maxs()[i] + gDbvtMargin;
        }
        for (int i = 0; i < 3; ++i) {
            if (velocity[i] > 0)
                volume.tMaxs()[i] = volume.Maxs()[i] + velocity[i];
            else
                volume.tMins()[i] = volume.Mins()[i] + velocity[i];
        }
        MoveLeaf(leaf, volume);
    }
    if (moved) ++m_updates_done;
    // To the head of the current stage's list.
    if (proxy->links[0])
        proxy->links[0]->links[1] = proxy->links[1];
    else
        m_stageRoots[proxy->stage] = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->stage = m_stageCurrent;
    proxy->links[0] = nullptr;
    proxy->links[1] = m_stageRoots[m_stageCurrent];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy;
    m_stageRoots[m_stageCurrent] = proxy;
    if (moved) m_needcleanup = true;
}

void RepeatInsertBroadphase::MoveLeaf(btDbvtNode* leaf, const btDbvtVolume& volume) {
    btDbvt& tree = m_sets[0];
    btDbvtNode* root = RemoveLeaf(tree, leaf);
    if (root) root = tree.m_root;
    leaf->volume = volume;
    InsertLeaf(tree, root, leaf);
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
