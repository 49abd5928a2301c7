#pragma once
// The main weapon's perk-scaled values over the equipped weapon's parameters at level start.
#include <memory>

#include "game/level/perks/PerkCalculator.h"

namespace hive {

class WeaponParametersCalculator : public PerkCalculator {
public:
    WeaponParametersCalculator(LevelPerkService& perkService,
                               std::shared_ptr<const WeaponParameters> parameters);

    const WeaponParameters& BaseParameters() const { return *_parameters; }

    /// At least 1.
    int MaxMagazine() const;
    /// Not bounded: a large negative bonus leaves no bullet.
    int BulletsInOneShot() const;
    float ReloadCooldown() const;
    /// The attack-radius bonus is not applied.
    float AttackRadius() const;
    float FireTempo() const;
    /// Rounded up.
    int BulletDamage() const;
    float BulletSpeed() const;
    float BulletSpread() const;
    /// The bonus alone, clamped to 0..1.
    float RicochetChance() const;
    /// The bonus alone, clamped to 0..1.
    float StunChance() const;
    int BulletPenetrationAmount() const;
    /// A weapon without knockback of its own gets the bonus itself as its power.
    float KnockBackPower() const;
    int FirstRicochetCount() const;
    int RicochetLives() const;
    /// The share of damage that a ricochet keeps: 1 less the bonus, at least 0.05.
    float DamageDecrease() const;
    /// A new record of the values above for every shot.
    hive::BulletForce BulletForce() const;

private:
    std::shared_ptr<const WeaponParameters> _parameters;
};

}  // namespace hive
