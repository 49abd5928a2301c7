/*
 * Scales the configured aura values by the progress made from their perk bonuses, which are read
 * at each call. The enemy slow is the exception: it is multiplied by the bonus directly.
 */
#include "game/level/perks/EnergeticAuraCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace hive {

bool EnergeticAuraCalculator::IsUnlocked() const {
    // Any bonus other than zero counts, a negative one included.
    return Bonus(PerkParameterTypeID::AuraUnlock) != 0;
}

float EnergeticAuraCalculator::AuraRadius() const {
    return _parameters.AuraRadius * GetProgress(Bonus(PerkParameterTypeID::AuraRadius));
}

int EnergeticAuraCalculator::DamagePerTick() const {
    // Rounding comes after the scaling, so a product of 10.2 deals 11.
    return hf::CeilToIntStable(_parameters.DamagePerTick *
                               GetProgress(Bonus(PerkParameterTypeID::AuraDamagePerTick)));
}

float EnergeticAuraCalculator::DamageTickDelay() const {
    return _parameters.DamageTickDelay * GetProgress(Bonus(PerkParameterTypeID::AuraDamageTickDelay));
}

float EnergeticAuraCalculator::AuraDuration() const {
    return _parameters.AuraDuration * GetProgress(Bonus(PerkParameterTypeID::AuraDuration));
}

float EnergeticAuraCalculator::AuraCooldown() const {
    return _parameters.AuraCooldown * GetProgress(Bonus(PerkParameterTypeID::AuraCooldown));
}

float EnergeticAuraCalculator::EnemySlowPercent() const {
    // A base of 0.4 with a bonus of 0.5 gives 0.2; a negative bonus is raised to 0, so the result
    // cannot change its sign.
    return _parameters.EnemySlowPercent * std::max(Bonus(PerkParameterTypeID::AuraEnemySlowPercent), 0.f);
}

}  // namespace hive
