#pragma once
// The whole game from a new profile: the bot plays level after level through the real lobby by touches,
// spends what it earns, and replays a level that it lost.
#include <cstdio>
#include <map>
#include <string>

#include "PlayReport.h"
#include "PlaytestOptions.h"

namespace playtest {

/// Keeps count of the attempts and says when the campaign is over and how it went.
class CampaignTally {
public:
    /// A level lost this often ends the campaign: the game is too hard there.
    static constexpr int MaxLossesPerLevel = 5;

    explicit CampaignTally(int lastLevel) : _lastLevel(lastLevel) {}

    /// Counts one attempt; false once the campaign ends with it.
    bool Add(const PlayReport& attempt);
    /// Ends the campaign for a reason outside the levels (the lobby could not be walked).
    void Fail(Outcome outcome, std::string reason);

    /// `won` once the last level is won; `lost`, `stalled` or `error` when the campaign ended before.
    Outcome Result() const { return _result; }
    bool Over() const { return _over; }
    /// The last line: the campaign's result and its figures.
    std::string ToJsonLine(uint64_t seed) const;

private:
    int _lastLevel;
    Outcome _result = Outcome::Stalled;
    bool _over = false;
    std::string _reason;
    int _attempts = 0;
    int _levelsWon = 0;
    int _levelsWonWithoutContinue = 0;
    int _continues = 0;
    double _time = 0;
    int _coins = 0;
    int _gems = 0;
    std::string _weapon;
    int _weaponLevel = 0;
    std::map<int, int> _losses;
};

/// Plays the campaign, printing a line for each attempt and the tally's last line to `out`; returns the
/// tally's result.
Outcome RunCampaign(const PlaytestOptions& options, std::FILE* out);

}  // namespace playtest
