/*
 * Applies the drone perks to a clone of the configured weapon, so the shared base values stay as
 * they are and bonuses do not pile up from call to call.
 */
#include "game/level/perks/DroneCalculator.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/data/WeaponExtensions.h"

namespace hive {

bool DroneCalculator::IsUnlocked() const {
    return Bonus(PerkParameterTypeID::DroneUnlock) > 0;
}

WeaponParameters DroneCalculator::Weapon() const {
    WeaponParameters weapon = WeaponExtensions::Clone(_parameters.DroneWeapon);
    weapon.ReloadCooldown *= GetProgress(Bonus(PerkParameterTypeID::DroneFireRate));
    weapon.BulletForce.BulletDamage *= GetProgress(Bonus(PerkParameterTypeID::DroneDamage));
    int extraBullets = hf::RoundToInt(Bonus(PerkParameterTypeID::DroneBulletsAmount));
    // With 2 base bullets, a bonus of -3 would give -1, so the count is held at 1.
    weapon.BulletsPerShot = std::max(weapon.BulletsPerShot + extraBullets, 1);
    return weapon;
}

}  // namespace hive
