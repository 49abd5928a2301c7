#pragma once
// The monkey: bursts of random hands on the real game (taps, double taps, two-finger drags, the app going
// to the background and back, window resizes, frame steps from 1 ms to 2 s) through the lobby and the
// levels; after each burst a careful hand must find its way back to a level or the lobby.
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {

/// Runs `options.frames` frames on a new profile. A screen that cannot be left within a minute and a half,
/// a logged error or a thrown one fails the run.
PlayReport RunMonkey(const PlaytestOptions& options);

}  // namespace playtest
