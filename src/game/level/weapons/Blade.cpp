/*
 * Spins a blade and spends it on the first living enemy it touches. Activate arms it, OnFrame
 * turns the pivot while it is armed, and a contact swaps the spinning part for the hit effect,
 * plays a sound and signals the hit. Contacts arrive through the trigger observer, which is
 * connected only between OnEnabled and OnDisabled.
 */
#include "game/level/weapons/Blade.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/characters/TriggerObserver.h"

namespace hive {

void Blade::Describe(hf::Fields& fields) {
    fields.Required("BladeTransform", _bladeTransform);
    fields.Required("_triggerObserver", _triggerObserver);
    fields.Required("_hitEffect", _hitEffect);
    fields.Required("_ptivot", _ptivot);
    fields.Optional("_pivotRotationPower", _pivotRotationPower);
    fields.Constructor(this, &Blade::Constructor);
}

void Blade::Constructor(ISoundEffectService& soundEffectService) {
    _soundEffectService = &soundEffectService;
}

void Blade::OnEnabled() {
    if (_isSubscribed) return;
    _triggerObserver->TriggerEnter().Connect(this, &Blade::OnTriggerEntered);
    _isSubscribed = true;
}

void Blade::OnDisabled() {
    if (!_isSubscribed) return;
    if (auto* observer = _triggerObserver.TryGet())
        observer->TriggerEnter().Disconnect(this, &Blade::OnTriggerEntered);
    _isSubscribed = false;
}

void Blade::Activate() {
    _hitEffect->SetActive(false);
    _ptivot->SetActive(true);
    _isActive = true;
}

void Blade::OnFrame() {
    if (!_isActive) return;
    hf::SceneObject& spinner = *_ptivot;
    // The power is in degrees per second: 180 over a frame of 0.02 seconds turns the pivot by 3.6.
    float degrees = _pivotRotationPower * GetTime().deltaTime;
    spinner.SetLocalRotation(spinner.LocalRotation() * hf::AngleAxis(degrees, hf::axis::Up));
}

void Blade::OnTriggerEntered(hf::Collider& other) {
    // Two enemies met in one step: the blade is spent on the first.
    if (!_isActive) return;
    auto* enemy = other.Object().GetComponent<IEnemy>();
    if (!enemy || !enemy->Health().IsAlive()) return;
    // The blade must count as spent before `_hitted` fires, because BladesControl checks in its
    // handler whether a blade is still active.
    _isActive = false;
    _ptivot->SetActive(false);
    _hitEffect->SetActive(true);
    _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().Hits, false);
    _hitted(*enemy);
}

}  // namespace hive
