#pragma once
// One run of the real game from its first start to the end of a level, frame by frame at a fixed step,
// with the bot's touches as the only input.
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {

/// Plays the level of the options on a new profile and says how it went.
PlayReport PlayLevel(const PlaytestOptions& options);

}  // namespace playtest
