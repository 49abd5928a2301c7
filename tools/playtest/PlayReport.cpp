/*
 * Turns a finished run's report into one line of JSON, with the outcome written as a lowercase
 * word. Which keys appear depends on the mode, the outcome and sentinel values, so a reader of the
 * line must treat many keys as optional.
 */
#include "PlayReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace playtest {

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Stalled:
            return "stalled";
        case Outcome::Error:
            return "error";
        case Outcome::Unavailable:
            return "unavailable";
        case Outcome::Passed:
            return "passed";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "error";
}

std::string PlayReport::ToJsonLine() const {
    // ordered_json keeps insertion order, so the order of the assignments below is the order of
    // keys in the text.
    nlohmann::ordered_json j;
    j["mode"] = mode;
    if (attempt > 0) j["attempt"] = attempt;
    if (mode == "level" || mode == "campaign") j["level"] = level;
    j["seed"] = seed;
    j["outcome"] = OutcomeName(outcome);
    if (mode == "monkey") {
        j["frames"] = frames;
        j["levels"] = levels;
        j["lobbies"] = lobbies;
        j["bursts"] = bursts;
        j["recoveries"] = recoveries;
        j["touches"] = touches;
        j["pauses"] = pauses;
        j["resizes"] = resizes;
    } else if (outcome != Outcome::Unavailable) {
        // Tenths of a second: the same run gives the same text.
        j["time"] = std::round(time * 10) / 10;
        j["kills"] = kills;
        j["levelUps"] = levelUps;
        // Zero is a real time and is written; only the negative default drops the key. For
        // example, 12.34 becomes 123.4, then 123, then 12.3.
        if (firstLevelUp >= 0) j["firstLevelUp"] = std::round(firstLevelUp * 10) / 10;
        j["damageTaken"] = damageTaken;
        j["continues"] = continues;
        if (restarts > 0) j["restarts"] = restarts;
        j["perks"] = perks;
        if (shots > 0) j["shots"] = shots;
        j["peakEnemies"] = peakEnemies;
        if (drawn) {
            j["drawCalls"] = std::round(drawCalls * 10) / 10;
            j["maxDrawCalls"] = maxDrawCalls;
            j["fps"] = std::round(fps * 10) / 10;
            j["peakDrawCalls"] = std::round(peakDrawCalls * 10) / 10;
            j["peakMaxDrawCalls"] = peakMaxDrawCalls;
            j["peakFps"] = std::round(peakFps * 10) / 10;
        }
        j["task"] = task;
        j["deathTasks"] = deathTasks;
        // The weapon's name decides for the whole group, so an empty wallet still shows as 0
        // coins.
        if (!weapon.empty()) {
            j["coins"] = coins;
            j["gems"] = gems;
            j["weapon"] = weapon;
            j["weaponLevel"] = weaponLevel;
        }
    }
    if (!reason.empty()) j["reason"] = reason;
    // Without an indent argument dump() stays on one line and escapes line breaks inside strings,
    // but it throws on invalid UTF-8.
    return j.dump();
}

}  // namespace playtest
