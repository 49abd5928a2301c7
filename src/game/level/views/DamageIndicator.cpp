/*
 * Blinks a body when its damageable reports a hit. The hit signal starts the blink and the frame
 * callback ends it once enough game time has passed; the material variant extends both steps to
 * swap the enemy's material.
 */
#include "game/level/views/DamageIndicator.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "game/level/characters/IDamageable.h"
#include "game/level/enemies/EnemyMaterialControl.h"

namespace hive {

void DamageIndicator::Describe(hf::Fields& fields) {
    fields.Optional("_blinkTime", _blinkTime);
}

// May be called again for another target: the old signal is disconnected first, so one hit never
// reaches the indicator twice.
void DamageIndicator::Init(IDamageable& damageable) {
    if (auto* old = _damageable.TryGet()) old->Damaged().Disconnect(this, &DamageIndicator::OnHit);
    _damageable = hf::Ref<IDamageable>(&damageable);
    damageable.Damaged().Connect(this, &DamageIndicator::OnHit);
    _initialized = true;
}

void DamageIndicator::OnHit() {
    // Restarting moves the end of the blink: after hits at 1.0 s and 1.1 s it stops on the first
    // frame past 1.3 s.
    if (_blinkRunning) StopHitAnimation();
    StartHitAnimation();
}

void DamageIndicator::StartHitAnimation() {
    _blinkRunning = true;
    _blinkTime = 0.2f;
    _lastHitTime = GetTime().time;
}

void DamageIndicator::OnFrame() {
    if (_blinkRunning && GetTime().time - _lastHitTime > _blinkTime) StopHitAnimation();
}

void DamageIndicator::OnDestroyed() {
    if (!_initialized) return;
    if (auto* damageable = _damageable.TryGet())
        damageable->Damaged().Disconnect(this, &DamageIndicator::OnHit);
}

void ChangeMaterialDamageIndicator::Describe(hf::Fields& fields) {
    DamageIndicator::Describe(fields);
    fields.Required("_materialControl", _materialControl);
}

void ChangeMaterialDamageIndicator::StartHitAnimation() {
    DamageIndicator::StartHitAnimation();
    if (auto* materials = _materialControl.TryGet()) materials->SetMaterial(MaterialType::Damage);
}

void ChangeMaterialDamageIndicator::StopHitAnimation() {
    DamageIndicator::StopHitAnimation();
    // The default material is asked for when the blink ends, so a change made during the blink is
    // respected.
    if (auto* materials = _materialControl.TryGet()) materials->ApplyMaterial(materials->DefaultMaterial());
}

}  // namespace hive
