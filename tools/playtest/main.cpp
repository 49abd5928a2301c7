// The playtest tool: drives the real game by touches alone and prints one JSON line a result.
#include <cstdio>
#include <string>
#include <vector>

#include "Campaign.h"
#include "Gallery.h"
#include "LevelRun.h"
#include "PlaytestOptions.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    playtest::ParsedOptions parsed = playtest::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "playtest: %s\n%s\n", parsed.error.c_str(), playtest::Usage());
        return 2;
    }
    const playtest::PlaytestOptions& options = *parsed.options;
    if (options.mode == "gallery") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        playtest::PlayReport report = playtest::RunGallery(options);
        std::printf("%s\n", report.ToJsonLine().c_str());
        std::fflush(stdout);
        return report.Failed() ? 1 : 0;
    }
    if (options.mode == "campaign") {
        hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
        return playtest::RunCampaign(options, stdout) == playtest::Outcome::Won ? 0 : 1;
    }
    if (options.mode != "level") {
        std::fprintf(stderr, "playtest: %s is not available yet\n", options.mode.c_str());
        return 2;
    }
    hf::Log::SetConsoleLevel(hf::LogLevel::Warning);
    playtest::PlayReport report = playtest::PlayLevel(options);
    std::printf("%s\n", report.ToJsonLine().c_str());
    std::fflush(stdout);
    return report.Failed() ? 1 : 0;
}
