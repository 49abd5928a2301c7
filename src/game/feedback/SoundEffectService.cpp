/*
 * Plays short clips on a pool of audio sources and the coin loop on a source of its own. A clip
 * request passes CanPlay, takes a source from GetSource, sets its volume, pitch and clip and
 * starts it; if a check fails or no source is free, the request is dropped without an error. The
 * on/off setting lives in the player data, is read at each request and is saved when changed.
 */
#include "game/feedback/SoundEffectService.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

void SoundEffectService::Describe(hf::Fields& f) {
    f.Required("_woosh", _woosh);
    f.Required("_click", _click);
    f.Required("_victory", _victory);
    f.Required("_lose", _lose);
    f.Required("_buy", _buy);
    f.Required("_levelUp", _levelUp);
    f.Required("_upgrade", _upgrade);
    f.Required("_heal", _heal);
    f.Required("_wrong", _wrong);
    f.Required("_loopCoins", _loopCoins);
    f.Required("_coins", _coins);
    f.Required("GameSoundsCollection", _gameSounds);
    f.Constructor(this, &SoundEffectService::Constructor);
}

void SoundEffectService::Constructor(IPersistenceProgressService& progressService,
                                     ISaveLoadService& saveLoadService) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    // Emptied first, so the pool holds just the sources added below and no pointers from an
    // earlier call.
    _audioSources.clear();
    for (int i = 0; i < PoolSize; ++i) {
        auto& source = Object().AddComponent<hf::AudioSource>();
        source.SetPlayOnAwake(false);
        _audioSources.push_back(&source);
    }
    // Kept out of _audioSources, so GetSource cannot hand the loop's source to an effect.
    _loopSource = &Object().AddComponent<hf::AudioSource>();
    _loopSource->SetPlayOnAwake(false);
    _loopSource->SetClip(_loopCoins);
    _loopSource->SetLoop(true);
}

void SoundEffectService::OnCreated() {
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
}

bool SoundEffectService::IsEnabled() const {
    // Before Constructor has run, or with no player data, sound counts as off.
    const PlayerData* data = _progressService ? _progressService->GetPlayerData() : nullptr;
    return data && data->SettingsData.SoundEnabled;
}

bool SoundEffectService::IsCoinsLoopPlayed() const {
    return _loopSource && _loopSource->IsPlaying();
}

void SoundEffectService::SetEnabled(bool enabled) {
    PlayerData* data = _progressService->GetPlayerData();
    // Without player data there is nothing to change, so no save is made either.
    if (!data) return;
    data->SettingsData.SoundEnabled = enabled;
    _saveLoadService->SaveProgress();
}

void SoundEffectService::EnableSound() {
    SetEnabled(true);
}
void SoundEffectService::DisableSound() {
    SetEnabled(false);
}

void SoundEffectService::CoinsLoop(bool enable) {
    if (!_loopSource || IsDestroyed() || Object().IsDestroyed()) return;
    // Stopping is always allowed, so that a loop started before the switch went off still ends.
    if (!enable) {
        _loopSource->Stop();
        return;
    }
    if (IsEnabled()) _loopSource->Play();
}

hf::AudioSource* SoundEffectService::GetSource(bool priority) {
    for (auto* source : _audioSources)
        if (!source->IsPlaying()) return source;
    // With all 15 sources busy, a priority request takes over the first one and replaces its
    // sound, while an ordinary request gets null and is dropped.
    if (priority && !_audioSources.empty()) return _audioSources[0];
    return nullptr;
}

bool SoundEffectService::CanPlay() const {
    return IsEnabled() && !IsDestroyed() && !Object().IsDestroyed();
}

void SoundEffectService::TryPlaySound(const hf::AssetRef<hf::AudioClip>& clip, bool priority) {
    if (!CanPlay() || !clip) return;
    hf::AudioSource* source = GetSource(priority);
    if (!source) return;
    // The source may still carry the random volume and pitch of an earlier preset, so both go back
    // to 1.
    source->SetVolume(1);
    source->SetPitch(1);
    source->SetClip(clip);
    source->Play();
}

void SoundEffectService::TryPlaySound(const SoundPreset* preset, bool priority) {
    if (!CanPlay() || !preset || preset->AudioClips.empty()) return;
    hf::AudioSource* source = GetSource(priority);
    if (!source) return;
    hf::Random& random = hf::Random::Looks();
    // Volume, pitch and clip are picked anew for each play, so repeats of one preset can differ.
    source->SetVolume(random.Range(preset->VolumeClamps.x, preset->VolumeClamps.y));
    source->SetPitch(random.Range(preset->PitchClamps.x, preset->PitchClamps.y));
    source->SetClip(preset->AudioClips[random.Range(0, static_cast<int>(preset->AudioClips.size()))]);
    source->Play();
}

}  // namespace hive
