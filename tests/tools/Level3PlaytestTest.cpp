#include <gtest/gtest.h>

#include <string>

#include "LevelRun.h"
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {
namespace {

// The acts of the third level, by their index in its scenario.
enum Act { Landing = 0, Eliminate = 1, Capture = 2, Zone = 3, Card = 4, Hive = 5, CutScene = 6, Boss = 7 };

struct Stop {
    const char* name;
    int task;
    bool waiting;
};

std::string NameOf(const ::testing::TestParamInfo<Stop>& info) {
    return info.param.name;
}

PlayReport Play(int killAt, bool waiting, int restartAt) {
    PlaytestOptions options;
    options.mode = "level";
    options.level = 3;
    options.seed = 5;
    options.maxMinutes = 20;
    options.killAtTask = killAt;
    options.killWhileWaiting = waiting;
    options.restartAtTask = restartAt;
    return PlayLevel(options);
}

/// The player falls during each objective and in the wait before it, continues where he fell, and the
/// level is still won: no continue leaves a level unwinnable.
class Level3DeathTest : public ::testing::TestWithParam<Stop> {};

TEST_P(Level3DeathTest, AFallAndAContinueStillWinTheLevel) {
    PlayReport report = Play(GetParam().task, GetParam().waiting, -1);
    EXPECT_EQ(report.outcome, Outcome::Won) << report.ToJsonLine();
    EXPECT_EQ(report.continues, 1) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(EveryObjective, Level3DeathTest,
                         ::testing::Values(Stop{"Eliminate", Eliminate, false},
                                           Stop{"BeforeCapture", Capture, true},
                                           Stop{"Capture", Capture, false}, Stop{"BeforeZone", Zone, true},
                                           Stop{"Zone", Zone, false}, Stop{"BeforeCard", Card, true},
                                           Stop{"Card", Card, false}, Stop{"BeforeHive", Hive, true},
                                           Stop{"Hive", Hive, false}, Stop{"BeforeBoss", Boss, true},
                                           Stop{"Boss", Boss, false}),
                         NameOf);

/// The level restarted from the pause window during each objective is played again from its start and won.
class Level3RestartTest : public ::testing::TestWithParam<Stop> {};

TEST_P(Level3RestartTest, ARestartFromThePauseWindowStillWinsTheLevel) {
    PlayReport report = Play(-1, false, GetParam().task);
    EXPECT_EQ(report.outcome, Outcome::Won) << report.ToJsonLine();
    EXPECT_EQ(report.continues, 0) << report.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(EveryObjective, Level3RestartTest,
                         ::testing::Values(Stop{"Eliminate", Eliminate, false},
                                           Stop{"Capture", Capture, false}, Stop{"Zone", Zone, false},
                                           Stop{"Card", Card, false}, Stop{"Hive", Hive, false},
                                           Stop{"Boss", Boss, false}),
                         NameOf);

}  // namespace
}  // namespace playtest
