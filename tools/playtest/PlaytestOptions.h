#pragma once
// The command line of the playtest tool.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct PlaytestOptions {
    /// "level", "campaign", "monkey", "gallery" or "bench".
    std::string mode;
    /// The level's number as players count (1 is the first); the benchmark loads it before its arena.
    int level = 1;
    /// The horde benchmark's number of enemies, its frames of warm-up and its measured frames.
    int enemies = 0;
    int warmupFrames = 300;
    int measuredFrames = 1200;
    /// The benchmark, or a level, draws every frame into a window that no display shows, and counts its
    /// draw calls and frame times (the benchmark also draws when `shotsFolder` is set).
    bool draw = false;
    uint64_t seed = 1;
    /// Screenshots go here when set; drawing is on only then.
    std::string shotsFolder;
    /// Starts the level as a player who has played the campaign up to it: every weapon that the levels
    /// before it unlock, the strongest equipped and upgraded as far as their rewards pay.
    bool armed = false;
    /// Careless until the first death, so that a run dies, continues and then plays properly.
    bool dieOnce = false;
    /// The thumb never touches the stick: the trooper stands where he lands, and the first death ends the
    /// run.
    bool standStill = false;
    /// Minutes of play after which the run gives up.
    double maxMinutes = 30;
    /// The player falls once, struck down by the run itself, while the task of this index runs (or, with
    /// `killWhileWaiting`, while it waits to start); the bot then continues. -1 for none.
    int killAtTask = -1;
    bool killWhileWaiting = false;
    /// The bot restarts the level from the pause window once while the task of this index runs. -1 for none.
    int restartAtTask = -1;
    /// Frames a second of play: every frame is a step of 1 / this many seconds.
    int framesPerSecond = 60;
    /// The monkey's number of frames.
    long frames = 20000;
};

/// The options, or the reason they cannot be read (the text of the usage line follows it).
struct ParsedOptions {
    std::optional<PlaytestOptions> options;
    std::string error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace playtest
