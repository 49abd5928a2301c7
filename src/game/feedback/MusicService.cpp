/*
 * Plays one looping clip for as long as the saved music setting is on. Constructor builds the
 * source and applies the setting once; afterwards EnableMusic and DisableMusic write the setting,
 * switch the source through Apply and save the profile.
 */
#include "game/feedback/MusicService.h"

#include "engine/scene/Runtime.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

void MusicService::Describe(hf::Fields& f) {
    f.Optional("_music", _music);
    f.Constructor(this, &MusicService::Constructor);
}

void MusicService::Constructor(IPersistenceProgressService& progressService,
                               ISaveLoadService& saveLoadService) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _musicSource = &Object().AddComponent<hf::AudioSource>();
    _musicSource->SetPlayOnAwake(false);
    _musicSource->SetLoop(true);
    // The clip has to be set before Apply, which starts the loop only when the source has one.
    _musicSource->SetClip(_music);
    _musicSource->SetVolume(0.35f);
    Apply(IsEnabled());
}

void MusicService::OnCreated() {
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
}

bool MusicService::IsEnabled() const {
    const PlayerData* data = _progressService ? _progressService->GetPlayerData() : nullptr;
    return data && data->SettingsData.MusicEnabled;
}

void MusicService::Apply(bool enabled) {
    if (!_musicSource) return;
    _musicSource->SetEnabled(enabled);
    // _music is optional, so there may be no clip; the IsPlaying check keeps a repeated
    // EnableMusic from calling Play on a running loop.
    if (enabled && _musicSource->Clip() && !_musicSource->IsPlaying()) _musicSource->Play();
}

void MusicService::EnableMusic() {
    if (PlayerData* data = _progressService->GetPlayerData()) data->SettingsData.MusicEnabled = true;
    Apply(true);
    _saveLoadService->SaveProgress();
}

void MusicService::DisableMusic() {
    if (PlayerData* data = _progressService->GetPlayerData()) data->SettingsData.MusicEnabled = false;
    Apply(false);
    _saveLoadService->SaveProgress();
}

}  // namespace hive
