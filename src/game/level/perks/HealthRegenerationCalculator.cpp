/*
 * Turns the regeneration bonuses into a heal amount and a cooldown, taking the maximum health from
 * the player's calculator so that health perks also raise the heal.
 */
#include "game/level/perks/HealthRegenerationCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/level/perks/LevelPerkService.h"

namespace hive {

bool HealthRegenerationCalculator::IsUnlocked() const {
    return Bonus(PerkParameterTypeID::RegenerationAmount) != 0;
}

int HealthRegenerationCalculator::RegenerationHealthAmount() const {
    // A share of 0.05 of 130 health is 6.5 and heals 7; a negative share heals nothing.
    float share = std::max(Bonus(PerkParameterTypeID::RegenerationAmount), 0.f);
    int maxHealth = _perkService.ProgressCalculator().PlayerParameters.MaxHealth();
    return hf::CeilToIntStable(share * static_cast<float>(maxHealth));
}

float HealthRegenerationCalculator::Cooldown() const {
    return _parameters.Cooldown * GetProgress(Bonus(PerkParameterTypeID::RegenerationCooldown));
}

}  // namespace hive
