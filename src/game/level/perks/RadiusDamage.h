#pragma once
// The enemies right around a point, for blows that hurt everything beside their target.
#include <deque>

#include "engine/core/Math.h"

namespace hf {
class Runtime;
}

namespace hive {

class IEnemy;

class RadiusDamage {
public:
    /// One entry per enemy collider overlapping the sphere, in the order found, for each alive enemy; an
    /// enemy with two colliders in range comes twice.
    static std::deque<IEnemy*> GetEnemiesOnRadius(hf::Runtime& runtime, hf::Vec3 pos, float radius);
};

}  // namespace hive
