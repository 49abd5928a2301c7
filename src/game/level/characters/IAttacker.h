#pragma once
// Who fired a projectile: a bullet passes through colliders of its own side.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace hive {

class IEnemy;

HF_ENUM(AttackerTypeID, int, Player = 0, Enemy = 1)

class IAttacker {
public:
    virtual ~IAttacker() = default;
    virtual AttackerTypeID AttackerType() const = 0;
    /// The nearest enemy within `maxRadius` of `startPosition`, or null.
    virtual IEnemy* FindNearestTarget(float maxRadius, hf::Vec3 startPosition) = 0;
};

}  // namespace hive
