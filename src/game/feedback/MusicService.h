#pragma once
// The music switch, and the quiet loop that it controls.
#include "engine/audio/AudioSource.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;

class IMusicService {
public:
    virtual ~IMusicService() = default;
    virtual bool IsEnabled() const = 0;
    virtual void EnableMusic() = 0;
    virtual void DisableMusic() = 0;
};

/// Resolved once the profile is loaded, so the loop follows the saved switch from the start of the run;
/// its object survives scene loads.
class MusicService : public hf::Component, public IMusicService {
public:
    void Describe(hf::Fields& f) override;
    void Constructor(IPersistenceProgressService& progressService, ISaveLoadService& saveLoadService);
    void OnCreated() override;

    bool IsEnabled() const override;
    void EnableMusic() override;
    void DisableMusic() override;
    /// Does nothing: the loop starts with the service.
    void PlayMusic() {}
    hf::AudioSource* Source() const { return _musicSource; }

private:
    void Apply(bool enabled);
    hf::AssetRef<hf::AudioClip> _music;
    IPersistenceProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    hf::AudioSource* _musicSource = nullptr;
};

}  // namespace hive
