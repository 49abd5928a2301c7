#pragma once
// The horde benchmark: the real game, without the lobby, in a flat arena against a swarm that never thins.
#include <string>

#include "PlaytestOptions.h"

namespace playtest {

/// What one run of the benchmark measured. Frame costs are the wall-clock work of the game's frames alone.
struct BenchFigures {
    int enemies = 0;
    int frames = 0;
    double meanMs = 0, medianMs = 0, p99Ms = 0, maxMs = 0;
    /// Mean over the measured frames of the living enemies and of the bullets in flight.
    double meanEnemies = 0, meanBullets = 0;
    /// The enemies' mean distance to the player at the end.
    double meanDistance = 0;
    /// The work of loading the chosen real level's scene, and the arena's.
    double levelLoadMs = 0, arenaLoadMs = 0;
    /// The process's peak resident memory.
    double peakMemoryMb = 0;
    /// Drawn runs only: the draw calls of a measured frame (mean and most), and frames a second.
    bool drawn = false;
    double meanDrawCalls = 0;
    int maxDrawCalls = 0;
    double framesPerSecond = 0;
    /// Empty when the run went well.
    std::string error;

    /// "enemies=300 mean_ms=... p99_ms=... median_ms=..." on one line.
    std::string ToLine() const;
};

BenchFigures RunBench(const PlaytestOptions& options);

}  // namespace playtest
