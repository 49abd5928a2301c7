#pragma once
// The frag and acid grenades' perk-scaled values.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class GrenadeParametersCalculator : public PerkCalculator {
public:
    GrenadeParametersCalculator(LevelPerkService& perkService, const GrenadeParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    const GrenadeParameters& BaseParameters() const { return _parameters; }

    /// Throws for a type that is neither grenade.
    bool IsGrenadeUnlocked(GrenadeTypeID typeID) const;
    /// Throws for a type that is neither grenade.
    float GetReloadCooldown(GrenadeTypeID typeID) const;
    /// Rounded up.
    int FragGrenadeExplosionDamage() const;
    float FragGrenadeExplosionRadius() const;
    /// A new record for every puddle, which the puddle keeps.
    AcidPuddleParameters GetPuddleParameters() const;

private:
    const GrenadeParameters& _parameters;
};

}  // namespace hive
