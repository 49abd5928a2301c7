#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "LevelRun.h"
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {
namespace {

// The acts of the third level, by their index in its scenario.
enum Act { Eliminate = 1, Capture = 2, Zone = 3, Card = 4, Hive = 5, Boss = 7 };

/// Where a run is interrupted: while the task of this index runs, or while it waits to start. Each row
/// has a seed whose run is short.
struct Stop {
    const char* name;
    int task;
    bool waiting;
    uint64_t seed;
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.name << " (seed " << stop.seed << ")";
}

std::string NameOf(const ::testing::TestParamInfo<Stop>& info) {
    return info.param.name;
}

PlayReport Play(const Stop& stop, bool restart) {
    PlaytestOptions options;
    options.mode = "level";
    options.level = 3;
    options.seed = stop.seed;
    options.maxMinutes = 10;
    if (restart) {
        options.restartAtTask = stop.task;
    } else {
        options.killAtTask = stop.task;
        options.killWhileWaiting = stop.waiting;
    }
    return PlayLevel(options);
}

/// The player falls during each objective and in the wait before it, continues where he fell, and the
/// level is still won: no continue leaves a level unwinnable. The swarm may take a life or two more.
class Level3DeathTest : public ::testing::TestWithParam<Stop> {};

TEST_P(Level3DeathTest, AFallAndAContinueStillWinTheLevel) {
    PlayReport report = Play(GetParam(), false);
    EXPECT_EQ(report.outcome, Outcome::Won) << report.ToJsonLine();
    EXPECT_GE(report.continues, 1) << report.ToJsonLine();
    EXPECT_EQ(report.restarts, 0) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(EveryObjective, Level3DeathTest,
                         ::testing::Values(Stop{"Eliminate", Eliminate, false, 5},
                                           Stop{"BeforeCapture", Capture, true, 5},
                                           Stop{"Capture", Capture, false, 6},
                                           Stop{"BeforeZone", Zone, true, 3}, Stop{"Zone", Zone, false, 1},
                                           Stop{"BeforeCard", Card, true, 1}, Stop{"Card", Card, false, 1},
                                           Stop{"BeforeHive", Hive, true, 5}, Stop{"Hive", Hive, false, 2},
                                           Stop{"BeforeBoss", Boss, true, 5}, Stop{"Boss", Boss, false, 5}),
                         NameOf);

/// The level restarted from the pause window during each objective is played again from its first task
/// and won.
class Level3RestartTest : public ::testing::TestWithParam<Stop> {};

TEST_P(Level3RestartTest, ARestartFromThePauseWindowStillWinsTheLevel) {
    PlayReport report = Play(GetParam(), true);
    EXPECT_EQ(report.outcome, Outcome::Won) << report.ToJsonLine();
    EXPECT_EQ(report.restarts, 1) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(EveryObjective, Level3RestartTest,
                         ::testing::Values(Stop{"Eliminate", Eliminate, false, 5},
                                           Stop{"Capture", Capture, false, 1}, Stop{"Zone", Zone, false, 2},
                                           Stop{"Card", Card, false, 5}, Stop{"Hive", Hive, false, 5},
                                           Stop{"Boss", Boss, false, 5}),
                         NameOf);

}  // namespace
}  // namespace playtest
