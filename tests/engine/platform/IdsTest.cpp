/*
 * Checks that ids from one generator strictly increase and carry the clock's milliseconds, and
 * that UUIDs have the right form and do not repeat.
 */
#include "engine/platform/Ids.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/platform/TestPlatform.h"

namespace hf {
namespace {

TEST(IdGenerator, IdsIncreaseWhateverTheClockDoes) {
    TestPlatform clock;
    IdGenerator ids(clock);
    uint64_t first = ids.Next();
    EXPECT_EQ(IdGenerator::MillisecondsOf(first), clock.wallClockMilliseconds);
    uint64_t last = first;
    auto expectIncreasing = [&](int count) {
        for (int i = 0; i < count; ++i) {
            uint64_t id = ids.Next();
            ASSERT_GT(id, last);
            last = id;
        }
    };
    expectIncreasing(10000);              // the clock stands still
    clock.wallClockMilliseconds -= 5000;  // and steps back
    expectIncreasing(100);
    // The clock is now 55 s past its start (-5000 + 60000), further than the 10101 ids so far may
    // have run ahead of it, so the next id must show the clock's time exactly.
    clock.wallClockMilliseconds += 60000;  // and jumps ahead: ids carry the time again
    uint64_t later = ids.Next();
    EXPECT_GT(later, last);
    EXPECT_EQ(IdGenerator::MillisecondsOf(later), clock.wallClockMilliseconds);
}

TEST(Uuid, IsARandomVersion4Uuid) {
    // The 4 marks the version; 8, 9, a or b carries the variant bits 10.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string id = NewUuid();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace hf
