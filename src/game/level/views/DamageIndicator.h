#pragma once
// The short flash of a body that was hit.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hive {

class EnemyMaterialControl;
class IDamageable;

/// Starts a blink on every hit and ends it 0.2 s of game time after the last one.
class DamageIndicator : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Init(IDamageable& damageable);
    bool BlinkRunning() const { return _blinkRunning; }

    virtual void Restore() {}
    virtual void StartHitAnimation();
    virtual void StopHitAnimation() { _blinkRunning = false; }
    /// Starts or lengthens the blink; a hive calls it when an item arrives.
    void OnHit();

private:
    float _blinkTime = 0.2f;
    double _lastHitTime = 0;
    bool _blinkRunning = false;
    bool _initialized = false;
    hf::Ref<IDamageable> _damageable;
};

/// Shows the enemy's damaged material for the blink, then whatever the enemy should wear now.
class ChangeMaterialDamageIndicator : public DamageIndicator {
public:
    void Describe(hf::Fields& fields) override;
    void Restore() override { StopHitAnimation(); }
    void StartHitAnimation() override;
    void StopHitAnimation() override;

private:
    hf::Ref<EnemyMaterialControl> _materialControl;
};

}  // namespace hive
