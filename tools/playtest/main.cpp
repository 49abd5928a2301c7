// The playtest tool: drives the real game by touches alone and prints one JSON line a result.
#include <cstdio>
#include <string>
#include <vector>

#include "Bench.h"
#include "Campaign.h"
#include "Gallery.h"
#include "LevelRun.h"
#include "Monkey.h"
#include "PlaytestOptions.h"
#include "RunSupport.h"
#include "engine/core/Log.h"

namespace {

/// Prints a run's report; a failed run exits non-zero.
int Reported(const playtest::PlayReport& report) {
    std::printf("%s\n", report.ToJsonLine().c_str());
    std::fflush(stdout);
    return report.Failed() ? 1 : 0;
}

/// Runs the mode that the options name; its exit code.
int RunMode(const playtest::PlaytestOptions& options) {
    if (options.mode == "gallery") return Reported(playtest::RunGallery(options));
    if (options.mode == "monkey") return Reported(playtest::RunMonkey(options));
    if (options.mode == "level") return Reported(playtest::PlayLevel(options));
    if (options.mode == "bench") {
        playtest::BenchFigures figures = playtest::RunBench(options);
        std::printf("%s\n", figures.ToLine().c_str());
        std::fflush(stdout);
        return figures.error.empty() ? 0 : 1;
    }
    return playtest::RunCampaign(options, stdout) == playtest::Outcome::Won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    playtest::ParsedOptions parsed = playtest::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "playtest: %s\n%s\n", parsed.error.c_str(), playtest::Usage());
        return 2;
    }
    const playtest::PlaytestOptions& options = *parsed.options;
    for (const char* mode : {"gallery", "monkey", "level", "bench", "campaign"}) {
        if (options.mode != mode) continue;
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::ListenForStop();
        int code = RunMode(options);
        // A signal ends the run cleanly, with the exit code a shell gives to a process that it killed.
        if (playtest::StopRequested()) return 128 + playtest::StopSignal();
        return code;
    }
    std::fprintf(stderr, "playtest: %s is not available yet\n", options.mode.c_str());
    return 2;
}
