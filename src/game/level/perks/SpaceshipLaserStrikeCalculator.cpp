/*
 * Combines the base laser strike values with the current perk bonuses, each in its own way: the
 * count and chance add, the damage multiplies.
 */
#include "game/level/perks/SpaceshipLaserStrikeCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace hive {

bool SpaceshipLaserStrikeCalculator::IsUnlocked() const {
    return Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock) != 0;
}

int SpaceshipLaserStrikeCalculator::Amount() const {
    // A bonus of 1.5 adds 2 lasers, while -2 is raised to 0 and leaves the base count.
    float bonus = std::max(Bonus(PerkParameterTypeID::SpaceshipLaserStrikeLasersAmount), 0.f);
    return _parameters.LasersAmount + hf::RoundToInt(bonus);
}

float SpaceshipLaserStrikeCalculator::Chance() const {
    // A base of 0.3 with a bonus of 0.7 is cut to 0.9.
    return std::min(_parameters.Chance + Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance), 0.9f);
}

float SpaceshipLaserStrikeCalculator::Damage() const {
    return _parameters.Damage * GetProgress(Bonus(PerkParameterTypeID::SpaceshipLaserStrikeDamage));
}

}  // namespace hive
