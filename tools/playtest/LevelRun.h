#pragma once
// One run of the real game from its first start to the end of a level, frame by frame at a fixed step,
// with the bot's touches as the only input.
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {

class FrameRunner;

/// Plays the level of the options on a new profile and says how it went.
PlayReport PlayLevel(const PlaytestOptions& options);

/// Plays, on a game already launched, the level that runs or is about to start, from its start to its
/// victory (the victory window left open) or to the defeat that the bot no longer continues (the defeat
/// window left open). Fills the report's outcome, time and fight figures.
void PlayRunningLevel(const PlaytestOptions& options, FrameRunner& frames, PlayReport& report);

}  // namespace playtest
