#pragma once
// The energetic aura's perk-scaled values.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class EnergeticAuraCalculator : public PerkCalculator {
public:
    EnergeticAuraCalculator(LevelPerkService& perkService, const AuraParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    bool IsUnlocked() const;
    float AuraRadius() const;
    /// Rounded up.
    int DamagePerTick() const;
    float DamageTickDelay() const;
    float AuraDuration() const;
    float AuraCooldown() const;
    /// Scaled by the bonus itself, so there is no slow until a perk gives one.
    float EnemySlowPercent() const;

private:
    const AuraParameters& _parameters;
};

}  // namespace hive
