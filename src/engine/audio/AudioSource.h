#pragma once
// Sources play clips at a volume and pitch, once or in a loop, and end on time with or without a device.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"

namespace hf {

class AudioModule;

/// One clip playing on a source: where it stands on the source's own clock, and the device's voice.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool loop = false;
    unsigned deviceSource = 0;  // 0 without a device
};

/// Plays its clip, and any number of one-shot clips over it. Playing sounds follow real time scaled by the
/// pitch, whatever the time scale, and end on time also when no sound device is there.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const AssetRef<AudioClip>& Clip() const { return _clip; }
    void SetClip(AssetRef<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    /// Plays the clip from its start, cutting off what the clip played before; one-shots go on.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// The clip or a one-shot is playing.
    bool IsPlaying() const { return _main.has_value() || !_oneShots.empty(); }
    /// Seconds into the clip (0 when it is not playing).
    double Time() const { return _main ? _main->position : 0; }
    /// Plays `clip` once at the source's volume times `volumeScale`, over whatever else plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1) {
        PlayOneShot(clip.Shared(), volumeScale);
    }

    /// The sum of the peaks of the playing sounds times their volumes, in parts of full scale.
    double Loudness() const;

    /// Moves the playing sounds on by `seconds` of real time; the audio module calls it every frame.
    void Advance(double seconds);

private:
    friend class AudioModule;
    bool Advance(AudioVoice& voice, double seconds);
    void Start(AudioVoice& voice);
    void Release(AudioVoice& voice);
    void Refresh();

    AssetRef<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;

    std::optional<AudioVoice> _main;
    std::vector<AudioVoice> _oneShots;
    AudioModule* _module = nullptr;
    int _moduleIndex = -1;
};

}  // namespace hf
