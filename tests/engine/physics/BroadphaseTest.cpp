#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/RepeatInsertBroadphase.h"

namespace hf::test {
namespace {

/// Hands out Bullet's memory from one block, front to back, freeing nothing. Two broadphases that make the
/// same calls each in an arena of their own get their nodes at the same offsets, so the tree's reorders,
/// which compare node addresses, go alike in both.
class Arena {
public:
    explicit Arena(size_t size) : _block(new std::byte[size]), _size(size) {}
    void* Allocate(size_t size, int alignment) {
        const auto align = static_cast<size_t>(alignment);
        size_t at = (_used + align - 1) / align * align;
        if (at + size > _size) return nullptr;
        _used = at + size;
        return _block.get() + at;
    }
    std::ptrdiff_t Offset(const void* p) const { return static_cast<const std::byte*>(p) - _block.get(); }

private:
    std::unique_ptr<std::byte[]> _block;
    size_t _size;
    size_t _used = 0;
};

Arena* current = nullptr;

void* ArenaAllocate(size_t size, int alignment) {
    return current->Allocate(size, alignment);
}
void ArenaFree(void*) {}

/// Sends Bullet's allocations to an arena for as long as it stands.
struct InArena {
    explicit InArena(Arena& arena) {
        current = &arena;
        btAlignedAllocSetCustomAligned(ArenaAllocate, ArenaFree);
    }
    ~InArena() {
        btAlignedAllocSetCustomAligned(nullptr, nullptr);
        current = nullptr;
    }
};

int Uid(const btDbvtNode* leaf) {
    return static_cast<const btBroadphaseProxy*>(leaf->data)->m_uniqueId;
}

/// Compares two trees node for node: shape, volumes to the bit, leaves' proxies and where each node lies.
void ExpectSameTree(const btDbvtNode* a, const btDbvtNode* b, const Arena& arenaA, const Arena& arenaB,
                    std::string& path) {
    ASSERT_EQ(a == nullptr, b == nullptr) << path;
    if (!a) return;
    ASSERT_EQ(a->isleaf(), b->isleaf()) << path;
    ASSERT_EQ(arenaA.Offset(a), arenaB.Offset(b)) << path;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(std::bit_cast<uint32_t>(a->volume.Mins()[i]), std::bit_cast<uint32_t>(b->volume.Mins()[i]))
            << path;
        ASSERT_EQ(std::bit_cast<uint32_t>(a->volume.Maxs()[i]), std::bit_cast<uint32_t>(b->volume.Maxs()[i]))
            << path;
    }
    if (a->isleaf()) {
        ASSERT_EQ(Uid(a), Uid(b)) << path;
        return;
    }
    for (int child = 0; child < 2 && !testing::Test::HasFatalFailure(); ++child) {
        path.push_back(static_cast<char>('0' + child));
        ExpectSameTree(a->childs[child], b->childs[child], arenaA, arenaB, path);
        path.pop_back();
    }
}

void ExpectSameTrees(btDbvtBroadphase& a, btDbvtBroadphase& b, const Arena& arenaA, const Arena& arenaB) {
    for (int set = 0; set < 2 && !testing::Test::HasFatalFailure(); ++set) {
        std::string path = "set" + std::to_string(set) + " ";
        ExpectSameTree(a.m_sets[set].m_root, b.m_sets[set].m_root, arenaA, arenaB, path);
    }
}

void ExpectSamePairs(btDbvtBroadphase& a, btDbvtBroadphase& b) {
    btBroadphasePairArray& pairsA = a.getOverlappingPairCache()->getOverlappingPairArray();
    btBroadphasePairArray& pairsB = b.getOverlappingPairCache()->getOverlappingPairArray();
    ASSERT_EQ(pairsA.size(), pairsB.size());
    for (int i = 0; i < pairsA.size(); ++i) {
        ASSERT_EQ(pairsA[i].m_pProxy0->m_uniqueId, pairsB[i].m_pProxy0->m_uniqueId) << "pair " << i;
        ASSERT_EQ(pairsA[i].m_pProxy1->m_uniqueId, pairsB[i].m_pProxy1->m_uniqueId) << "pair " << i;
    }
}

/// Compares the stage lists (the proxies that moved this step and last, and the fixed ones) in order, and the
/// counts and the kept node that the next moves and inserts go by.
void ExpectSameStages(btDbvtBroadphase& a, btDbvtBroadphase& b, const Arena& arenaA, const Arena& arenaB) {
    for (int stage = 0; stage <= btDbvtBroadphase::STAGECOUNT; ++stage) {
        const btDbvtProxy* pa = a.m_stageRoots[stage];
        const btDbvtProxy* pb = b.m_stageRoots[stage];
        for (int at = 0; pa || pb; ++at, pa = pa->links[1], pb = pb->links[1]) {
            ASSERT_TRUE(pa && pb) << "stage " << stage << " ends apart at " << at;
            ASSERT_EQ(pa->m_uniqueId, pb->m_uniqueId) << "stage " << stage << " at " << at;
            ASSERT_EQ(pa->stage, pb->stage) << "stage " << stage << " at " << at;
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(std::bit_cast<uint32_t>(pa->m_aabbMin[i]),
                          std::bit_cast<uint32_t>(pb->m_aabbMin[i]));
                ASSERT_EQ(std::bit_cast<uint32_t>(pa->m_aabbMax[i]),
                          std::bit_cast<uint32_t>(pb->m_aabbMax[i]));
            }
        }
    }
    EXPECT_EQ(a.m_updates_call, b.m_updates_call);
    EXPECT_EQ(a.m_updates_done, b.m_updates_done);
    EXPECT_EQ(a.m_needcleanup, b.m_needcleanup);
    EXPECT_EQ(a.m_newpairs, b.m_newpairs);
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(a.m_sets[set].m_leaves, b.m_sets[set].m_leaves);
        EXPECT_EQ(a.m_sets[set].m_free == nullptr, b.m_sets[set].m_free == nullptr);
        if (a.m_sets[set].m_free && b.m_sets[set].m_free) {
            EXPECT_EQ(arenaA.Offset(a.m_sets[set].m_free), arenaB.Offset(b.m_sets[set].m_free));
        }
    }
}

struct Box {
    btVector3 mins, maxs;
};

/// A gun's burst: runs of boxes alike to the bit, a bullet's and its body's, near the others.
std::vector<Box> Palette() {
    std::vector<Box> boxes;
    for (float x : {0.f, 0.5f, 3.f}) {
        btVector3 at(x, 1, 2);
        boxes.push_back({at - btVector3(0.05f, 0.05f, 0.05f), at + btVector3(0.05f, 0.05f, 0.05f)});
        boxes.push_back({at - btVector3(0.1f, 0.1f, 0.3f), at + btVector3(0.1f, 0.1f, 0.3f)});
    }
    boxes.push_back({btVector3(-1, 0, -1), btVector3(1, 2, 1)});
    return boxes;
}

/// Bullet's plain broadphase and ours, each in an arena of its own, made the same calls.
struct Twin {
    Arena arenaA{64 << 20}, arenaB{64 << 20};
    btDbvtBroadphase* plain = nullptr;
    hf::detail::RepeatInsertBroadphase* shortcut = nullptr;
    std::vector<btBroadphaseProxy*> proxiesA, proxiesB;

    Twin() {
        {
            InArena in(arenaA);
            plain = new btDbvtBroadphase();
        }
        InArena in(arenaB);
        shortcut = new hf::detail::RepeatInsertBroadphase();
    }
    ~Twin() {
        {
            InArena in(arenaA);
            delete plain;
        }
        InArena in(arenaB);
        delete shortcut;
    }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    size_t Size() const { return proxiesA.size(); }
    void SetDeferred(bool deferred) { plain->m_deferedcollide = shortcut->m_deferedcollide = deferred; }
    void Create(const Box& box) {
        // Proxies need a client object; the pair cache reads only its address.
        static int client[1];
        {
            InArena in(arenaA);
            proxiesA.push_back(plain->createProxy(box.mins, box.maxs, 0, client, 1, -1, nullptr));
        }
        InArena in(arenaB);
        proxiesB.push_back(shortcut->createProxy(box.mins, box.maxs, 0, client, 1, -1, nullptr));
    }
    void Move(size_t i, const Box& box) {
        {
            InArena in(arenaA);
            plain->setAabb(proxiesA[i], box.mins, box.maxs, nullptr);
        }
        InArena in(arenaB);
        shortcut->setAabb(proxiesB[i], box.mins, box.maxs, nullptr);
    }
    void Destroy(size_t i) {
        {
            InArena in(arenaA);
            plain->destroyProxy(proxiesA[i], nullptr);
        }
        {
            InArena in(arenaB);
            shortcut->destroyProxy(proxiesB[i], nullptr);
        }
        proxiesA.erase(proxiesA.begin() + static_cast<std::ptrdiff_t>(i));
        proxiesB.erase(proxiesB.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void UpdatePairs() {
        {
            InArena in(arenaA);
            plain->calculateOverlappingPairs(nullptr);
        }
        InArena in(arenaB);
        shortcut->calculateOverlappingPairs(nullptr);
    }
    void ExpectSame() { ExpectSameTrees(*plain, *shortcut, arenaA, arenaB); }
    void ExpectSameWithStages() {
        ExpectSameTrees(*plain, *shortcut, arenaA, arenaB);
        ExpectSameStages(*plain, *shortcut, arenaA, arenaB);
    }
};

TEST(RepeatInsertBroadphaseTest, BuildsTheTreesAndPairsOfThePlainBroadphase) {
    // Both fed the same creates (mostly in runs of one box, with and without the pair walk), moves (often
    // of the last one made, to a box the next create repeats), destroys and pair updates.
    const std::vector<Box> palette = Palette();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Twin twin;
        std::mt19937 random(seed);
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        Box box = palette[0];
        for (int step = 0; step < 1500; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            const int roll = static_cast<int>(random() % 100);
            if (roll < 50 || twin.Size() < 4) {
                if (chance(15)) box = palette[random() % palette.size()];
                if (chance(5)) {
                    btVector3 at(float(random() % 200) * 0.05f, 1, float(random() % 200) * 0.05f);
                    box = {at - btVector3(0.2f, 0.2f, 0.2f), at + btVector3(0.2f, 0.2f, 0.2f)};
                }
                twin.SetDeferred(chance(80));
                twin.Create(box);
                twin.SetDeferred(false);
            } else if (roll < 75) {
                const size_t i = chance(50) ? twin.Size() - 1 : random() % twin.Size();
                if (chance(50)) box = palette[random() % palette.size()];
                const btVector3 shift(float(random() % 5) * 0.1f, 0, 0);
                twin.Move(i, chance(50) ? box : Box{box.mins + shift, box.maxs + shift});
            } else if (roll < 90) {
                twin.Destroy(chance(40) ? twin.Size() - 1 : random() % twin.Size());
            } else {
                twin.UpdatePairs();
                ExpectSamePairs(*twin.plain, *twin.shortcut);
            }
            twin.ExpectSame();
            if (HasFatalFailure()) break;
        }
        EXPECT_GT(twin.Size(), 50u);
        if (HasFatalFailure()) return;
    }
}

TEST(RepeatInsertBroadphaseTest, MovesLeavesAsThePlainBroadphase) {
    // A crowd moving step by step as the world moves it (pair walks deferred, mostly): some stand, some
    // edge within their leaf's margin, some walk out of it, some jump far, now and then one comes, goes or
    // walks with its pairs looked for at once; the pairs are updated after each step, which sends those
    // that stood to the fixed set and brings them back when they move again.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Twin twin;
        // The predicted motion grows the leaves only where it is set.
        const btScalar prediction = seed % 3 == 0 ? btScalar(0.5) : btScalar(0);
        twin.plain->setVelocityPrediction(prediction);
        twin.shortcut->setVelocityPrediction(prediction);
        std::mt19937 random(seed);
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        auto coordinate = [&] { return float(random() % 400) * 0.1f - 20.f; };
        std::vector<Box> boxes;
        auto create = [&](const Box& box) {
            twin.Create(box);
            boxes.push_back(box);
        };
        twin.SetDeferred(true);
        for (int i = 0; i < 120; ++i) {
            const btVector3 at(coordinate(), 1, coordinate());
            const btVector3 half(0.3f + float(i % 4) * 0.2f, 1, 0.3f);
            create({at - half, at + half});
        }
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            for (size_t i = 0; i < twin.Size(); ++i) {
                const int roll = static_cast<int>(random() % 100);
                if (roll < 15) continue;  // stands: not set this step
                Box& box = boxes[i];
                btVector3 shift(0, 0, 0);
                if (roll < 30) {
                    // set to the same box
                } else if (roll < 50) {
                    shift = btVector3(0.01f, 0, -0.01f);  // within the margin
                } else if (roll < 93) {
                    shift = btVector3(float(random() % 7) * 0.05f - 0.15f, 0,
                                      float(random() % 7) * 0.05f - 0.15f);
                } else {
                    shift = btVector3(coordinate(), 0, coordinate()) - box.mins;  // a jump
                }
                box.mins += shift;
                box.maxs += shift;
                if (chance(3)) box.mins.setY(-0.f);  // a bound of negative zero, which only a sum can lose
                const bool walks = chance(3);
                if (walks) twin.SetDeferred(false);
                twin.Move(i, box);
                if (walks) twin.SetDeferred(true);
            }
            if (chance(30)) {
                const size_t i = random() % twin.Size();
                twin.Destroy(i);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (chance(30)) {
                const btVector3 at(coordinate(), 1, coordinate());
                create({at - btVector3(0.4f, 1, 0.4f), at + btVector3(0.4f, 1, 0.4f)});
            }
            twin.ExpectSameWithStages();
            twin.UpdatePairs();
            ExpectSamePairs(*twin.plain, *twin.shortcut);
            twin.ExpectSameWithStages();
            if (HasFatalFailure() || HasNonfatalFailure()) break;
        }
        EXPECT_GT(twin.plain->m_updates_done, 0u);
        twin.SetDeferred(false);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

}  // namespace
}  // namespace hf::test
