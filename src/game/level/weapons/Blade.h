#pragma once
// One blade of the ring around the player: it spins until it meets an enemy, and spends itself on it.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class Collider;
}

namespace hive {

class IEnemy;
class ISoundEffectService;
class TriggerObserver;

/// The trigger sits on the spinning part, so a spent blade (spinning part hidden) meets nothing.
class Blade : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// Ready again: the spinning part shown, the hit effect hidden.
    void Activate();

    bool IsActive() const { return _isActive; }
    /// The part turned to the ring's angle.
    hf::SceneObject& BladeTransform() const { return *_bladeTransform; }
    hf::Signal<IEnemy&>& Hitted() { return _hitted; }

private:
    void OnTriggerEntered(hf::Collider& other);

    hf::Ref<hf::SceneObject> _bladeTransform;
    hf::Ref<TriggerObserver> _triggerObserver;
    hf::Ref<hf::SceneObject> _hitEffect;
    hf::Ref<hf::SceneObject> _ptivot;
    float _pivotRotationPower = 180;
    bool _isActive = false;
    bool _isSubscribed = false;
    ISoundEffectService* _soundEffectService = nullptr;
    hf::Signal<IEnemy&> _hitted;
};

}  // namespace hive
