/*
 * Copies weapon parameters and blends two sets of them. Lerp starts from a copy of the first set
 * and overwrites the blended fields one by one, down through the nested bullet force and its
 * ricochet record. A field added to those records keeps the first set's value until a line for it
 * is added here.
 */
#include "game/data/WeaponExtensions.h"

#include "engine/core/Math.h"

namespace hive {

BulletForce BulletExtensions::Clone(const BulletForce& bulletForce) {
    return bulletForce;
}

WeaponParameters WeaponExtensions::Clone(const WeaponParameters& weapon) {
    return weapon;
}

WeaponParameters WeaponExtensions::Lerp(const WeaponParameters& weapon, const WeaponParameters& target,
                                        float value) {
    // Values outside 0..1 stop at the ends, so the blend does not run past either set.
    float t = hf::Clamp01(value);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    WeaponParameters result = Clone(weapon);
    result.ShotFunnel = lerp(weapon.ShotFunnel, target.ShotFunnel);
    result.AttackRadius = lerp(weapon.AttackRadius, target.AttackRadius);
    result.ReloadCooldown = lerp(weapon.ReloadCooldown, target.ReloadCooldown);
    result.FireTempo = lerp(weapon.FireTempo, target.FireTempo);
    result.Magazine =
        hf::RoundToInt(lerp(static_cast<float>(weapon.Magazine), static_cast<float>(target.Magazine)));
    auto& from = weapon.BulletForce;
    auto& to = target.BulletForce;
    auto& force = result.BulletForce;
    force.BulletPenetrationAmount = hf::RoundToInt(lerp(static_cast<float>(from.BulletPenetrationAmount),
                                                        static_cast<float>(to.BulletPenetrationAmount)));
    // Damage 10 toward 15 at 0.25 is 11.25 and becomes 12. The rounding applies at the ends too: a
    // starting damage of 10.5 gives 11 even at 0.
    force.BulletDamage = static_cast<float>(hf::CeilToInt(lerp(from.BulletDamage, to.BulletDamage)));
    force.StunChance = static_cast<float>(hf::CeilToInt(lerp(from.StunChance, to.StunChance)));
    force.BulletSpeed = lerp(from.BulletSpeed, to.BulletSpeed);
    force.KnockBackPower = lerp(from.KnockBackPower, to.KnockBackPower);
    auto& rFrom = from.BulletRicochet;
    auto& rTo = to.BulletRicochet;
    auto& ricochet = force.BulletRicochet;
    ricochet.RicochetLifes =
        hf::RoundToInt(lerp(static_cast<float>(rFrom.RicochetLifes), static_cast<float>(rTo.RicochetLifes)));
    ricochet.FirstRicochetCount = hf::RoundToInt(
        lerp(static_cast<float>(rFrom.FirstRicochetCount), static_cast<float>(rTo.FirstRicochetCount)));
    ricochet.DamageDecrease = lerp(rFrom.DamageDecrease, rTo.DamageDecrease);
    ricochet.Chance = lerp(rFrom.Chance, rTo.Chance);
    return result;
}

}  // namespace hive
