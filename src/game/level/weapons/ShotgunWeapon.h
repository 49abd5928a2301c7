#pragma once
// A gun that fans each shot out in the horizontal plane.
#include "game/level/weapons/Weapon.h"

namespace hive {

/// All bullets of a shot share one record, and so one allowance of colliders to pass.
class ShotgunWeapon : public Weapon {
protected:
    hf::Routine MakeShot(IEnemy* enemy) override;
};

}  // namespace hive
