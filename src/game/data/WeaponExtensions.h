#pragma once
// Copies of weapon parameter records and the blend between two of them.
#include "game/data/Parameters.h"

namespace hive {

namespace BulletExtensions {
/// A new bullet force with a new ricochet record of the same values.
BulletForce Clone(const BulletForce& bulletForce);
}  // namespace BulletExtensions

namespace WeaponExtensions {
WeaponParameters Clone(const WeaponParameters& weapon);
/// `weapon` moved toward `target` by `value` clamped to 0..1; counts are rounded, damage and stun chance
/// rounded up, and the bullets per shot stay those of `weapon`.
WeaponParameters Lerp(const WeaponParameters& weapon, const WeaponParameters& target, float value);
}  // namespace WeaponExtensions

}  // namespace hive
