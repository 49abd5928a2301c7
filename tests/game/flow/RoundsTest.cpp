// Twenty rounds of a level and the lobby leave nothing behind: the scene objects, routines, signal
// handlers and physics bodies after the last round are those after the first, and memory stays flat.
#include <gtest/gtest.h>

#include <malloc.h>

#include <fmt/core.h>

#include "engine/core/Signal.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "game/flow/LaunchTest.h"
#include "game/level/area/PlayerService.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts what it hands out; glibc's counters do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace hive::test {
namespace {

/// Bytes the process has allocated and not yet freed.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Counts {
    size_t objects, hooks, routines, handlers, colliders, bodies;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << fmt::format(
               "objects {}, hooks {}, routines {}, signal handlers {}, colliders {}, bodies {}", c.objects,
               c.hooks, c.routines, c.handlers, c.colliders, c.bodies);
}

class RoundsTest : public LaunchTest {
protected:
    Counts Now() {
        auto& physics = Rt().Module<hf::Physics>();
        return {Rt().LiveObjectCount(),     Rt().HookListSize(),     Rt().Routines().Count(),
                hf::SignalHandlerRecords(), physics.ColliderCount(), physics.BodyCount()};
    }
    template <class TState>
    void StepUntilIn(const char* what) {
        for (int i = 0; i < 60 * 30 && !In<TState>(); ++i) Step();
        ASSERT_TRUE(In<TState>()) << "no " << what;
        // The curtain rises and the screen settles.
        Step(120);
    }
    /// The first level, landed and played for a few seconds so that enemies come, fight and die; then
    /// the lobby, where the counts are taken once it has settled.
    void Round() {
        ASSERT_TRUE(LandThePlayer());
        Step(60 * 8);
        ASSERT_NE(App().Resolve<IPlayerService>().Player(), nullptr);
        App().Resolve<IGameStateConductor>().EnterLobbyState();
        StepUntilIn<LobbyState>("lobby");
        Step(60 * 5);
    }
    /// Back into the first level as the location menu starts it.
    void NextLevel() {
        App().Resolve<ILevelManagerService>().SelectLevel(0);
        App().Resolve<IGameStateConductor>().EnterGameLoopState();
        StepUntilIn<GameLoopState>("level");
    }
};

TEST_F(RoundsTest, TwentyRoundsOfLevelAndLobbyLeaveNothingBehind) {
    Start();
    ASSERT_TRUE(In<GameLoopState>());
    ASSERT_NO_FATAL_FAILURE(Round());
    Counts first = Now();
    // A second round warms what is loaded on first use (sounds, templates, glyphs) for the memory.
    ASSERT_NO_FATAL_FAILURE(NextLevel());
    ASSERT_NO_FATAL_FAILURE(Round());
    ASSERT_EQ(Now(), first) << "after round 2";
    size_t heap = HeapInUse();
    for (int round = 3; round <= 20; ++round) {
        ASSERT_NO_FATAL_FAILURE(NextLevel());
        ASSERT_NO_FATAL_FAILURE(Round());
        ASSERT_EQ(Now(), first) << "after round " << round;
    }
    // Memory is flat: less than a kilobyte of growth a round.
    size_t grown = HeapInUse() > heap ? HeapInUse() - heap : 0;
    EXPECT_LT(grown, 18u * 1024) << grown << " bytes more after 18 rounds";
}

}  // namespace
}  // namespace hive::test
