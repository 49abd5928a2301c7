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

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    playtest::ParsedOptions parsed = playtest::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "playtest: %s\n%s\n", parsed.error.c_str(), playtest::Usage());
        return 2;
    }
    const playtest::PlaytestOptions& options = *parsed.options;
    playtest::PlayReport report;
    if (options.mode == "gallery") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::ListenForStop();
        report = playtest::RunGallery(options);
    } else if (options.mode == "monkey") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::ListenForStop();
        report = playtest::RunMonkey(options);
    } else if (options.mode == "level") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::ListenForStop();
        report = playtest::PlayLevel(options);
    } else if (options.mode == "bench") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::BenchFigures figures = playtest::RunBench(options);
        std::printf("%s\n", figures.ToLine().c_str());
        std::fflush(stdout);
        return figures.error.empty() ? 0 : 1;
    } else if (options.mode == "campaign") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::ListenForStop();
        return playtest::RunCampaign(options, stdout) == playtest::Outcome::Won ? 0 : 1;
    } else {
        std::fprintf(stderr, "playtest: %s is not available yet\n", options.mode.c_str());
        return 2;
    }
    std::printf("%s\n", report.ToJsonLine().c_str());
    std::fflush(stdout);
    // A signal ends the run cleanly, with the exit code a shell gives to a process that it killed.
    if (playtest::StopRequested()) return 128 + playtest::StopSignal();
    return report.Failed() ? 1 : 0;
}
