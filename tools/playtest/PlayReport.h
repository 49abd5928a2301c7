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
    /// Seconds from the first kill to the first level-up; negative when either never came.
    double firstLevelUp = -1;
    int damageTaken = 0;
    int continues = 0;
    /// The perks taken, in order, by their names.
    std::vector<std::string> perks;
    int shots = 0;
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
