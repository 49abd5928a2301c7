#pragma once
// The energy aura around the player: a disc that grows, hurts and slows the enemies close by for a while,
// shrinks again and rests.
#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hive {

class AttackControl;
class EnergeticAuraCalculator;
class ILevelLoopService;
class Weapon;

/// Carried by the attack control, which enables it once the aura perk is taken; its reach is the attack
/// radius scaled by the aura's radius, never beyond the attack sphere.
class AuraControl : public hf::Component {
public:
    /// A grown disc is resized at once only for a change of the diameter above this.
    static constexpr float ResizeThreshold = 0.1f;

    void Describe(hf::Fields& fields) override;

    /// Hidden and at scale 0 until enabled; follows every perk change of the level.
    void Init(AttackControl& attackControl, ILevelLoopService& levelLoopService);
    /// Shows the aura and starts its cycle; throws while a cycle runs already.
    void Enable();
    /// The cycle ends after its current round and the aura shrinks away.
    void Disable() { _isEnabled = false; }
    void UpdateRadius();
    void Activate();
    void DeActivate();
    /// Scales the disc toward `targetScale` over the scale time; a newer call drops an older one and its
    /// completion.
    void ChangeScale(float targetScale, std::function<void()> onComplete = nullptr);

    /// Fully grown.
    bool IsActive() const { return _isActive; }
    bool IsEnabled() const { return _isEnabled; }
    /// The diameter that the disc grows to.
    float Diameter() const { return _radius; }
    EnergeticAuraCalculator& Calculator() const;

private:
    hf::Routine ScaleRoutine(float targetScale, std::function<void()> onComplete);
    hf::Routine WorkRoutine();
    hf::Routine DamageRoutine();
    void OnWeaponEquipped(Weapon& weapon);

    hf::Ref<hf::SceneObject> _auraTransform;
    float _scaleTime = 0.3f;
    hf::Curve _scaleCurve = hf::Curve::Linear();
    bool _isActive = false;
    bool _isEnabled = false;
    hf::Ref<AttackControl> _attackControl;
    hf::RoutineHandle _scaleRoutine;
    hf::RoutineHandle _workRoutine;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    float _radius = 0;
    bool _isGrowing = false;
};

}  // namespace hive
