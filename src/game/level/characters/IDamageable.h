#pragma once
// What bullets, grenades, puddles, blades, the aura and strikes can hurt.
#include "engine/core/Signal.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual hf::Signal<>& Damaged() = 0;
    /// Where the damaged thing stands; null once it is gone.
    virtual hf::SceneObject* Transform() const = 0;
    /// Whether damage is taken now.
    virtual bool CanDamage() const = 0;
    virtual void ApplyDamage(int damage) = 0;
};

}  // namespace hive
