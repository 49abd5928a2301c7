#pragma once
// The game's entry: brings up the platform, checks the content and runs the first scene.

namespace hive {

/// Runs the game until it quits; returns the process's exit code.
int RunGame();

}  // namespace hive
