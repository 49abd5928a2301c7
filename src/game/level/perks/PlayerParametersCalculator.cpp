/*
 * Scales the player's base health and speed by the current perk bonuses.
 */
#include "game/level/perks/PlayerParametersCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace hive {

int PlayerParametersCalculator::MaxHealth() const {
    float health =
        GetProgress(Bonus(PerkParameterTypeID::AddMaxHealth)) * static_cast<float>(_parameters.MaxHealth);
    // A base of 5 with a bonus of 0.25 gives 6.25, hence 7.
    return hf::CeilToIntStable(health);
}

float PlayerParametersCalculator::MovementSpeed() const {
    return _parameters.MovementSpeed * std::max(1 + Bonus(PerkParameterTypeID::MovementSpeed), 0.f);
}

}  // namespace hive
