#pragma once
// Walks a new player through every screen and window by touches, saving a picture of each at the phone's
// default shape and at 9:16.
#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {

/// Runs the walk once per shape; the report's outcome is `won` when every picture was taken.
PlayReport RunGallery(const PlaytestOptions& options);

}  // namespace playtest
