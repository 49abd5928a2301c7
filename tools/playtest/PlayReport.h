#pragma once
// What one run of a level comes to, and its one line of JSON.
#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

/// `Passed` is a monkey's run that found its way back after every burst.
enum class Outcome { Won, Lost, Stalled, Error, Unavailable, Passed };

const char* OutcomeName(Outcome outcome);

struct PlayReport {
    std::string mode = "level";
    int level = 1;
    uint64_t seed = 1;
    Outcome outcome = Outcome::Stalled;
    /// Seconds of play from the level's start to its end.
    double time = 0;
    int kills = 0;
    int levelUps = 0;
    /// Seconds from the first kill to the first level-up; negative when either never came.
    double firstLevelUp = -1;
    int damageTaken = 0;
    int continues = 0;
    /// Times the level started again from its first task while the run went on.
    int restarts = 0;
    /// The perks taken, in order, by their names.
    std::vector<std::string> perks;
    int shots = 0;
    /// The most enemies alive at once.
    int peakEnemies = 0;
    /// Drawn runs only, over the frames of play: draw calls a frame (mean and most) and frames a second;
    /// the same in the peak fight, the frames with at least four fifths of `peakEnemies` alive.
    bool drawn = false;
    double drawCalls = 0;
    int maxDrawCalls = 0;
    double fps = 0;
    double peakDrawCalls = 0;
    int peakMaxDrawCalls = 0;
    double peakFps = 0;
    /// The index of the task that ran or waited when the run ended, and those at each death.
    int task = 0;
    std::vector<int> deathTasks;
    // The monkey's counts: frames run, levels and lobbies entered, bursts and the recoveries after them,
    // fingers put down, trips to the background and new window shapes.
    long frames = 0;
    int levels = 0;
    int lobbies = 0;
    int bursts = 0;
    int recoveries = 0;
    int touches = 0;
    int pauses = 0;
    int resizes = 0;
    /// Why the run failed: the logged error, or what stopped moving.
    std::string reason;

    // A campaign's attempt: its number, and the wallet and weapon once the lobby has paid its reward.
    int attempt = 0;
    int coins = 0;
    int gems = 0;
    /// The weapon carried through the level, and its upgrade level; empty outside a campaign.
    std::string weapon;
    int weaponLevel = 0;

    /// A run that ended in a logged error or a stall is a failure of the game.
    bool Failed() const { return outcome == Outcome::Stalled || outcome == Outcome::Error; }
    std::string ToJsonLine() const;
};

}  // namespace playtest
