/*
 * Plays the effects and sounds of the shuttle's arrival. Activate shows the object, sets the
 * animator's state and starts the flight sound; after that the clips drive the sequence through
 * the named actions registered in Describe. Sounds go through PlayClip, which stays quiet without
 * a service or a clip.
 */
#include "game/level/objects/ExtractionShuttle.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"

namespace hive {

void ExtractionShuttle::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("_shuttleAnimator", _shuttleAnimator);
    fields.Required("_landingEffect", _landingEffect);
    fields.Required("_prelandingEffect", _prelandingEffect);
    fields.Optional("_spaceShipSound", _spaceShipSound);
    fields.Optional("_landingSound", _landingSound);
    fields.Optional("_groundedSound", _groundedSound);
    // The clips reach these methods by name, so renaming an action here has to be matched in them.
    fields.Action("ActivePreLandingEffect", this, &ExtractionShuttle::ActivePreLandingEffect);
    fields.Action("PlayLandingEffect", this, &ExtractionShuttle::PlayLandingEffect);
    fields.Action("Finish", this, &ExtractionShuttle::Finish);
}

void ExtractionShuttle::PlayClip(const hf::AssetRef<hf::AudioClip>& clip) {
    if (_soundEffectService && clip) _soundEffectService->TryPlaySound(clip, false);
}

void ExtractionShuttle::OnAwake() {
    // Both effects are stopped at the start, so that they show only when a hook plays them.
    if (auto* effect = _landingEffect.TryGet()) effect->Stop();
    if (auto* effect = _prelandingEffect.TryGet()) effect->Stop();
}

// The sound service has to be set before this call, or the flight sound is skipped.
void ExtractionShuttle::Activate() {
    ScenarioObject::Activate();
    Object().SetActive(true);
    if (auto* animator = _shuttleAnimator.TryGet()) animator->SetInteger(StateParameter, 0);
    PlayClip(_spaceShipSound);
}

void ExtractionShuttle::ActivePreLandingEffect(int value) {
    // The effect may be missing; the landing sound still plays then.
    auto* effect = _prelandingEffect.TryGet();
    if (value == 1) {
        PlayClip(_landingSound);
        if (effect) effect->Play();
    } else if (effect) {
        effect->Stop();
    }
}

void ExtractionShuttle::PlayLandingEffect() {
    PlayClip(_groundedSound);
    if (auto* effect = _landingEffect.TryGet()) effect->Play();
}

}  // namespace hive
