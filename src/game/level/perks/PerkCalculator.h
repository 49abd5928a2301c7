#pragma once
// What every perk parameter calculator shares.
#include "game/data/Parameters.h"
#include "game/data/TypeIds.h"

namespace hive {

class LevelPerkService;

/// Reads the current bonus sums of its perk service on every call, so it never holds a stale result.
class PerkCalculator {
protected:
    explicit PerkCalculator(LevelPerkService& perkService) : _perkService(perkService) {}

    /// The summed bonus of the parameter in this level.
    float Bonus(PerkParameterTypeID parameterTypeID) const;
    /// The multiplier of a percentage bonus: max(1 + bonus, 0.1).
    static float GetProgress(float progressValue);

    LevelPerkService& _perkService;
};

}  // namespace hive
