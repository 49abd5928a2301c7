#pragma once
// The acid puddle left by an acid grenade: it grows, hurts whoever of its kind stands in it, and shrinks
// away.
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/data/Parameters.h"

namespace hive {

class IDamageable;

HF_ENUM(DamageLayerMask, int, Enemies = 0, Player = 1)

/// Hurts only between the end of its growth and the start of its shrinking, at a fixed tick.
class AcidPuddle : public hf::Component {
public:
    using DamageLayerMask = hive::DamageLayerMask;
    static constexpr float ShrinkTimeMult = 1.75f;

    void Describe(hf::Fields& fields) override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

    /// Keeps the parameters and starts the puddle's life.
    void Init(const AcidPuddleParameters& parameters);
    void Deactivate();

    const AcidPuddleParameters& Parameters() const { return _parameters; }
    /// The damageables standing in the puddle now, in the order they stepped in.
    std::vector<IDamageable*> InRadius() const;

private:
    hf::Routine Life();
    hf::Routine Scaling(bool growing);
    hf::Routine DamageTicks();
    bool Matches(const hf::SceneObject& character) const;
    bool Contains(const IDamageable& damageable) const;
    void Remove(const IDamageable& damageable);

    DamageLayerMask _layerMask = DamageLayerMask::Enemies;
    float _scalingTime = 0.3f;
    hf::Curve _scaleCurve;
    std::vector<hf::Ref<IDamageable>> _inRadius;
    AcidPuddleParameters _parameters;
    hf::RoutineHandle _damageRoutine;
};

}  // namespace hive
