/*
 * Looks up a parameter's live bonus sum and turns percentage bonuses into multipliers, -0.95
 * giving 0.1 rather than 0.05.
 */
#include "game/level/perks/PerkCalculator.h"

#include <algorithm>

#include "game/level/perks/LevelPerkService.h"

namespace hive {

float PerkCalculator::Bonus(PerkParameterTypeID parameterTypeID) const {
    return _perkService.PerkProgressData().Get(parameterTypeID);
}

float PerkCalculator::GetProgress(float progressValue) {
    return std::max(1 + progressValue, 0.1f);
}

}  // namespace hive
