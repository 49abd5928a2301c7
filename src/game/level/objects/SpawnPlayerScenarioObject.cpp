/*
 * Runs the landing as a chain: Activate plays the landing clip, the clip calls the hooks
 * registered by name in Describe, and the last hook opens the capsule, starts HatchRoutine and
 * raises OnLanding. The routine throws the hatch off, calls DeActivate, raises Deactivated and
 * then waits for the hatch to settle. Sounds and effects that are not there are skipped, and the
 * chain goes on.
 */
#include "game/level/objects/SpawnPlayerScenarioObject.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"

namespace hive {

namespace {
// Both are real seconds and add up: the hatch flies 0.1 after the routine starts, and DeActivate
// follows at about 1.1.
constexpr float HatchDelay = 0.1f;
constexpr float DeactivateAfterHatch = 1.0f;
// Below this speed the hatch has come to rest, and its fall ends with a second knock.
constexpr float HatchRestSpeed = 1.0f;
}  // namespace

void SpawnPlayerScenarioObject::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("TargetTransform", TargetTransform);
    fields.Required("LiftTransform", LiftTransform);
    fields.Required("_landingEffect", _landingEffect);
    fields.Required("_animator", _animator);
    fields.Required("_capsuleAnimator", _capsuleAnimator);
    fields.Required("_hatchRigidbody", _hatchRigidbody);
    fields.Optional("_hatchPushDirection", _hatchPushDirection);
    fields.Optional("_hatchPushRotation", _hatchPushRotation);
    fields.Optional("_spaceShipSound", _spaceShipSound);
    fields.Optional("_landingSound", _landingSound);
    fields.Optional("_groundedSound", _groundedSound);
    fields.Optional("_groundedFireEffects", _groundedFireEffects);
    fields.Action("OnGroundContact", this, &SpawnPlayerScenarioObject::OnGroundContact);
    fields.Action("ActivateGroundedEffects", this, &SpawnPlayerScenarioObject::ActivateGroundedEffects);
    fields.Action("DeActivateGroundedEffects", this, &SpawnPlayerScenarioObject::DeActivateGroundedEffects);
    fields.Action("OnLandingAnimationEnd", this, &SpawnPlayerScenarioObject::OnLandingAnimationEnd);
    fields.Constructor(this, &SpawnPlayerScenarioObject::Constructor);
}

void SpawnPlayerScenarioObject::Constructor(ISoundEffectService& soundEffectService) {
    _soundEffectService = &soundEffectService;
}

void SpawnPlayerScenarioObject::PlayClip(const hf::AssetRef<hf::AudioClip>& clip) {
    // Both the service and the clip may be absent; the call is then silent.
    if (_soundEffectService && clip) _soundEffectService->TryPlaySound(clip, false);
}

void SpawnPlayerScenarioObject::OnAwake() {
    if (auto* hatch = _hatchRigidbody.TryGet()) {
        // Kinematic and without gravity, the hatch stays with the capsule until HatchRoutine
        // reverses both settings.
        hatch->SetKinematic(true);
        hatch->SetUseGravity(false);
    }
    // Stopped at creation, so that the fires wait for ActivateGroundedEffects.
    for (auto& effect : _groundedFireEffects)
        if (auto* fire = effect.TryGet()) fire->Stop();
    PlayClip(_spaceShipSound);
}

void SpawnPlayerScenarioObject::Activate() {
    // The base comes first because its action may be what switches the object on, and the animator
    // should play on an active object.
    ScenarioObject::Activate();
    // The landing task activates the capsule again once it has switched itself off; the landing that has
    // played stays played, as the clip holds its last frame.
    auto* animator = _animator.TryGet();
    if (animator && !animator->GetCurrentStateInfo(0).IsName(LandingState)) animator->Play(LandingState);
}

void SpawnPlayerScenarioObject::OnGroundContact() {
    PlayClip(_groundedSound);
    if (auto* effect = _landingEffect.TryGet()) effect->Play();
}

void SpawnPlayerScenarioObject::ActivateGroundedEffects() {
    PlayClip(_landingSound);
    for (auto& effect : _groundedFireEffects)
        if (auto* fire = effect.TryGet()) fire->Play();
}

void SpawnPlayerScenarioObject::DeActivateGroundedEffects() {
    for (auto& effect : _groundedFireEffects)
        if (auto* fire = effect.TryGet()) fire->Stop();
}

void SpawnPlayerScenarioObject::OnLandingAnimationEnd() {
    if (auto* animator = _capsuleAnimator.TryGet()) animator->Play("Open");
    // OnLanding does not wait for the routine, whose first step is a delay, so listeners hear it
    // before the hatch flies.
    _hatch = StartRoutine(HatchRoutine());
    OnLanding.Raise();
}

hf::Routine SpawnPlayerScenarioObject::HatchRoutine() {
    // Real time keeps the hatch going even while game time stands still.
    co_await hf::RealSeconds{HatchDelay};
    if (auto* hatch = _hatchRigidbody.TryGet()) {
        // Free of the capsule, so that the capsule's own clips no longer carry it.
        hatch->Object().SetParent(Object().Parent(), true);
        // The body has to be freed before it is pushed, as forces do not move a kinematic one. An
        // impulse acts at once, so a single call for each push is enough.
        hatch->SetKinematic(false);
        hatch->SetUseGravity(true);
        hatch->AddForce(_hatchPushDirection, hf::ForceMode::Impulse);
        hatch->AddTorque(_hatchPushRotation, hf::ForceMode::Impulse);
    }
    // The first knock marks the moment of the throw and sounds even when there is no hatch.
    if (_soundEffectService)
        _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().Hits, false);
    co_await hf::RealSeconds{DeactivateAfterHatch};
    // DeActivate comes before the signal, so a listener of Deactivated already finds IsActive
    // false.
    DeActivate();
    Deactivated.Raise();
    // The hatch is looked up anew at each check because it may be destroyed while flying. A
    // missing hatch ends the wait, as does a speed of 0.8, and the second knock follows in both
    // cases.
    co_await hf::Until([this] {
        auto* hatch = _hatchRigidbody.TryGet();
        return !hatch || hatch->Speed() < HatchRestSpeed;
    });
    if (_soundEffectService)
        _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().Hits, false);
}

}  // namespace hive
