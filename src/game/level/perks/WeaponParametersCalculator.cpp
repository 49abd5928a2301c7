/*
 * Computes the main weapon's values from a fixed base record and the perk bonuses at the moment of
 * the call. Percentage bonuses go through GetProgress, whole-number ones are truncated and added,
 * and the ricochet and stun chances come from the bonus alone. BulletForce gathers the values that
 * travel with a bullet, while magazine, reload, tempo and spread are asked for one by one.
 */
#include "game/level/perks/WeaponParametersCalculator.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace hive {

using ID = PerkParameterTypeID;

namespace {
int Truncated(float value) {
    return static_cast<int>(value);
}
}  // namespace

WeaponParametersCalculator::WeaponParametersCalculator(LevelPerkService& perkService,
                                                       std::shared_ptr<const WeaponParameters> parameters)
    : PerkCalculator(perkService), _parameters(std::move(parameters)) {
    // Tests the member because the argument has been moved from by now. The getters dereference it
    // without a check of their own.
    if (!_parameters) throw hf::ArgumentNullError("parameters");
}

int WeaponParametersCalculator::MaxMagazine() const {
    // A magazine of 6 with a bonus of -10 would come to -4 and is raised to 1.
    return std::max(_parameters->Magazine + Truncated(Bonus(ID::WeaponMagazine)), 1);
}

int WeaponParametersCalculator::BulletsInOneShot() const {
    return _parameters->BulletsPerShot + Truncated(Bonus(ID::WeaponBulletsPerShot));
}

float WeaponParametersCalculator::ReloadCooldown() const {
    // A negative bonus shortens the reload: 2 s with -0.25 becomes 1.5 s. The factor stops at 0.1,
    // so bonuses alone can't bring the time to zero.
    return _parameters->ReloadCooldown * GetProgress(Bonus(ID::WeaponReloadCooldown));
}

float WeaponParametersCalculator::AttackRadius() const {
    return _parameters->AttackRadius;
}

float WeaponParametersCalculator::FireTempo() const {
    return _parameters->FireTempo * GetProgress(Bonus(ID::WeaponFireTempo));
}

int WeaponParametersCalculator::BulletDamage() const {
    // Damage of 10 with a bonus of 0.25 gives 12.5, hence 13.
    return hf::CeilToIntStable(_parameters->BulletForce.BulletDamage *
                               GetProgress(Bonus(ID::WeaponBulletDamage)));
}

float WeaponParametersCalculator::BulletSpeed() const {
    return _parameters->BulletForce.BulletSpeed * GetProgress(Bonus(ID::WeaponBulletSpeed));
}

float WeaponParametersCalculator::BulletSpread() const {
    return _parameters->ShotFunnel * GetProgress(Bonus(ID::WeaponShotFunnel));
}

float WeaponParametersCalculator::RicochetChance() const {
    return hf::Clamp01(Bonus(ID::WeaponRicochetChance));
}

float WeaponParametersCalculator::StunChance() const {
    return hf::Clamp01(Bonus(ID::WeaponBulletStunChance));
}

int WeaponParametersCalculator::BulletPenetrationAmount() const {
    return _parameters->BulletForce.BulletPenetrationAmount +
           Truncated(Bonus(ID::WeaponBulletPenetrationAmount));
}

float WeaponParametersCalculator::KnockBackPower() const {
    float base = _parameters->BulletForce.KnockBackPower;
    float bonus = Bonus(ID::WeaponKnockBackPower);
    // The bonus means a share of the base here but an absolute power below, since scaling a base
    // of 0 would always give 0. A bonus of 0.5 turns a base of 4 into 6, and a base of 0 into 0.5.
    // Both ways stop at 0, so the push never reverses for a positive base.
    if (base != 0) return base * std::max(1 + bonus, 0.f);
    return std::max(bonus, 0.f);
}

int WeaponParametersCalculator::FirstRicochetCount() const {
    return _parameters->BulletForce.BulletRicochet.FirstRicochetCount +
           Truncated(Bonus(ID::WeaponFirstRicochetCount));
}

int WeaponParametersCalculator::RicochetLives() const {
    return _parameters->BulletForce.BulletRicochet.RicochetLifes + Truncated(Bonus(ID::WeaponRicochetLives));
}

float WeaponParametersCalculator::DamageDecrease() const {
    // A bonus of 0.25 leaves 0.75 of the damage, and one of 2 leaves 0.05.
    return std::max(1 - Bonus(ID::WeaponRicochetDamageDecrease), 0.05f);
}

BulletForce WeaponParametersCalculator::BulletForce() const {
    hive::BulletForce force;
    // Taken from the rounded getter, so the bullet carries a whole number although the field is a
    // float.
    force.BulletDamage = static_cast<float>(BulletDamage());
    force.BulletSpeed = BulletSpeed();
    force.BulletPenetrationAmount = BulletPenetrationAmount();
    force.KnockBackPower = KnockBackPower();
    force.StunChance = StunChance();
    force.BulletRicochet.FirstRicochetCount = FirstRicochetCount();
    force.BulletRicochet.RicochetLifes = RicochetLives();
    force.BulletRicochet.DamageDecrease = DamageDecrease();
    force.BulletRicochet.Chance = RicochetChance();
    return force;
}

}  // namespace hive
