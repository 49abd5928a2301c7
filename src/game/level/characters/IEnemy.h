#pragma once
// An enemy as weapons, perk weapons and tasks see it.
#include "engine/core/Signal.h"

namespace hf {
class SceneObject;
}

namespace hive {

class EnemyFreezeControl;
class Health;

class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual EnemyFreezeControl& FreezeControl() const = 0;
    virtual hive::Health& Health() const = 0;
    /// Raised with the enemy itself as its object goes.
    virtual hf::Signal<IEnemy&>& Destroyed() = 0;
    virtual bool IsAlive() const = 0;
    virtual hf::SceneObject* Transform() const = 0;
    virtual bool IsBoss() const = 0;
    virtual float EnemyRadius() const = 0;
};

}  // namespace hive
