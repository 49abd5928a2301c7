/*
 * Gives the frag and acid grenades' values by scaling the base parameters with the current perk
 * bonuses. The queries that both grenades share pick the right parameters by type, while the
 * explosion values belong to the frag grenade and the puddle record to the acid one.
 */
#include "game/level/perks/GrenadeParametersCalculator.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace hive {

using ID = PerkParameterTypeID;

bool GrenadeParametersCalculator::IsGrenadeUnlocked(GrenadeTypeID typeID) const {
    switch (typeID) {
        case GrenadeTypeID::FragGrenade:
            // Any bonus other than zero unlocks the grenade, a negative one included.
            return Bonus(ID::FragGrenadeUnlock) != 0;
        case GrenadeTypeID::AcidGrenade:
            return Bonus(ID::AcidGrenadeUnlock) != 0;
        default:
            // An unknown type is an error and not a locked grenade, so a new grenade type needs a
            // case both here and in `GetReloadCooldown`.
            throw hf::ArgumentOutOfRangeError("typeID");
    }
}

float GrenadeParametersCalculator::GetReloadCooldown(GrenadeTypeID typeID) const {
    switch (typeID) {
        case GrenadeTypeID::FragGrenade:
            return _parameters.FragGrenadeParameters.ReloadCooldown *
                   GetProgress(Bonus(ID::FragGrenadeReloadCooldown));
        case GrenadeTypeID::AcidGrenade:
            return _parameters.AcidGrenadeParameters.ReloadCooldown *
                   GetProgress(Bonus(ID::AcidGrenadeReloadCooldown));
        default:
            throw hf::ArgumentError("Cant find ReloadCooldown value");
    }
}

int GrenadeParametersCalculator::FragGrenadeExplosionDamage() const {
    // The product is rounded once, at the end: a base of 25 with a factor of 1.1 makes 27.5 and
    // deals 28.
    return hf::CeilToIntStable(_parameters.FragGrenadeParameters.ExplosionDamage *
                               GetProgress(Bonus(ID::FragGrenadeExplosionDamage)));
}

float GrenadeParametersCalculator::FragGrenadeExplosionRadius() const {
    return _parameters.FragGrenadeParameters.ExplosionRadius *
           GetProgress(Bonus(ID::FragGrenadeExplosionRadius));
}

AcidPuddleParameters GrenadeParametersCalculator::GetPuddleParameters() const {
    const AcidPuddleParameters& base = _parameters.AcidGrenadeParameters.PuddleParameters;
    // Built field by field from the base, so a field added to the puddle parameters is not carried
    // over until it is also set here.
    AcidPuddleParameters puddle;
    puddle.TickDelay = base.TickDelay * GetProgress(Bonus(ID::AcidGrenadePuddleTickDelay));
    puddle.DamagePerTick = base.DamagePerTick * GetProgress(Bonus(ID::AcidGrenadeDamagePerTick));
    puddle.PuddleLifetime = base.PuddleLifetime * GetProgress(Bonus(ID::AcidGrenadePuddleLifetime));
    puddle.PuddleSize = base.PuddleSize * GetProgress(Bonus(ID::AcidGrenadePuddleSize));
    return puddle;
}

}  // namespace hive
