#pragma once
// What one run of a level comes to, and its one line of JSON.
#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

enum class Outcome { Won, Lost, Stalled, Error, Unavailable };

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
    int damageTaken = 0;
    int continues = 0;
    /// The most enemies alive at once.
    int peakEnemies = 0;
    /// The index of the level's task when the run ended: how far a lost run came.
    int task = 0;
    /// The perks taken, in order, by their names.
    std::vector<std::string> perks;
    int shots = 0;
    /// Why the run failed: the logged error, or what stopped moving.
    std::string reason;

    /// A run that ended in a logged error or a stall is a failure of the game.
    bool Failed() const { return outcome == Outcome::Stalled || outcome == Outcome::Error; }
    std::string ToJsonLine() const;
};

}  // namespace playtest
