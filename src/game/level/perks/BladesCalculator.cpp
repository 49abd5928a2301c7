/*
 * Works out the blades' numbers afresh on each call from the base parameters and the current perk
 * bonuses, so there is no stored result to refresh when a perk is added.
 */
#include "game/level/perks/BladesCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace hive {

bool BladesCalculator::IsUnlocked() const {
    return Bonus(PerkParameterTypeID::BoomerangBladesUnlock) > 0;
}

int BladesCalculator::Amount() const {
    // With a base of 3, a bonus of 2 gives 5, while a bonus of -2 is raised to 0 and leaves 3.
    float bonus = std::max(Bonus(PerkParameterTypeID::BoomerangBladesAmount), 0.f);
    return _parameters.BladesAmount + hf::RoundToInt(bonus);
}

int BladesCalculator::Damage() const {
    return hf::RoundToInt(_parameters.Damage *
                          GetProgress(Bonus(PerkParameterTypeID::BoomerangBladesDamage)));
}

float BladesCalculator::Cooldown() const {
    return _parameters.ReloadCooldown *
           GetProgress(Bonus(PerkParameterTypeID::BoomerangBladesReloadCooldown));
}

}  // namespace hive
