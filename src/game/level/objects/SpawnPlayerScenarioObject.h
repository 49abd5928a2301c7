#pragma once
// The landing capsule that brings the player down at the start of a level.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace hf

namespace hive {

class ISoundEffectService;

/// Falls from the sky when activated (its landing clip runs in real time, since time stands still), hits
/// the ground in dust and fire, opens and blows its hatch off, then switches itself off.
class SpawnPlayerScenarioObject : public ScenarioObject {
public:
    static constexpr const char* LandingState = "Landing";

    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService);

    void OnAwake() override;
    void Activate() override;

    // Hooks of the landing clip.
    void OnGroundContact();
    void ActivateGroundedEffects();
    void DeActivateGroundedEffects();
    void OnLandingAnimationEnd();

    /// What the camera looks at during the landing.
    hf::Ref<hf::SceneObject> TargetTransform;
    /// Carries the player's model down and out of the capsule.
    hf::Ref<hf::SceneObject> LiftTransform;

    /// Raised when the landing clip has ended and the capsule opens.
    hf::Signal<> OnLanding;
    /// Raised a second after the hatch has flown, when the capsule has switched itself off.
    hf::Signal<> Deactivated;

private:
    hf::Routine HatchRoutine();
    void PlayClip(const hf::AssetRef<hf::AudioClip>& clip);

    hf::Ref<hf::ParticleSystem> _landingEffect;
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Animator> _capsuleAnimator;
    hf::Ref<hf::Rigidbody> _hatchRigidbody;
    hf::Vec3 _hatchPushDirection{0};
    hf::Vec3 _hatchPushRotation{0};
    hf::AssetRef<hf::AudioClip> _spaceShipSound;
    hf::AssetRef<hf::AudioClip> _landingSound;
    hf::AssetRef<hf::AudioClip> _groundedSound;
    std::vector<hf::Ref<hf::ParticleSystem>> _groundedFireEffects;
    ISoundEffectService* _soundEffectService = nullptr;
    hf::RoutineHandle _hatch;
};

}  // namespace hive
