#pragma once
// The shuttle that comes for the player at the end of a level.
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class Animator;
class ParticleSystem;
}  // namespace hf

namespace hive {

class ISoundEffectService;

/// Waits out of sight until the final scene calls it in; its clips bring it down, hover it on its
/// thrusters and set it on the pad, calling the hooks below on the way.
class ExtractionShuttle : public ScenarioObject {
public:
    static constexpr const char* StateParameter = "State";

    void Describe(hf::Fields& fields) override;
    void OnAwake() override;
    void Activate() override;

    /// The final scene hands over its sound service; without one the shuttle is silent.
    void SetSoundEffectService(ISoundEffectService& soundEffectService) {
        _soundEffectService = &soundEffectService;
    }

    // Hooks of the shuttle's clips.
    /// 1 fires the thrusters for the hover; any other value puts them out.
    void ActivePreLandingEffect(int value);
    void PlayLandingEffect();
    void Finish() { DeActivate(); }

private:
    void PlayClip(const hf::AssetRef<hf::AudioClip>& clip);

    hf::Ref<hf::Animator> _shuttleAnimator;
    hf::Ref<hf::ParticleSystem> _landingEffect;
    hf::Ref<hf::ParticleSystem> _prelandingEffect;
    hf::AssetRef<hf::AudioClip> _spaceShipSound;
    hf::AssetRef<hf::AudioClip> _landingSound;
    hf::AssetRef<hf::AudioClip> _groundedSound;
    ISoundEffectService* _soundEffectService = nullptr;
};

}  // namespace hive
