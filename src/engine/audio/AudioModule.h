#pragma once
// Sound on the OpenAL device, or silently on the sources' own clocks when there is no device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Runtime.h"

namespace hf {

class AudioSource;
struct AudioVoice;
class AssetStore;
class ComponentRegistry;

enum class AudioDevice {
    /// The system's default output; silent when there is none.
    Default,
    /// A device that plays into `RenderMix` alone, for hearing the mix in tests.
    Loopback,
    /// No device at all: every source runs on its clock alone.
    None,
};

struct AudioOptions {
    AudioDevice device = AudioDevice::Default;
    /// The gain of the whole mix while few sounds play; a crowd of sounds turns it down so as not to clip.
    float masterGain = 0.6f;
};

/// Owns the sound device and moves every enabled source on at step 6 of the frame, by real time.
class AudioModule : public RuntimeModule {
public:
    explicit AudioModule(Runtime& runtime, AudioOptions options = {});
    ~AudioModule() override;

    /// Whether sound reaches a device (the speakers, or the loopback mix).
    bool HasDevice() const;
    float MasterGain() const { return _masterGain; }
    /// The gain the mix has now: the master gain, lowered while the playing sounds could add up past full
    /// scale.
    float MixGain() const { return _mixGain; }
    void SetMasterGain(float gain);
    /// With the loopback device: the next `frames` of the mix, interleaved stereo 16-bit at 44.1 kHz.
    std::vector<int16_t> RenderMix(int frames);
    static constexpr int MixRate = 44100;

    void OnUpdate() override;
    void OnShutdown() override;

    // The sources' side.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void StartVoice(AudioVoice& voice, float gain, float pitch);
    void UpdateVoice(const AudioVoice& voice, float gain, float pitch, bool loop);
    void StopVoice(AudioVoice& voice);

private:
    struct Device;
    void Rebalance();
    Runtime& _runtime;
    std::unique_ptr<Device> _device;
    float _masterGain;
    float _mixGain;
    std::vector<AudioSource*> _sources;  // null where one left
};

/// The audio source's component type, for content files.
void RegisterAudioComponents(ComponentRegistry& registry);
/// Sounds: recipes ("Sound" under "Sounds/") rendered to clips when they load.
void RegisterAudioAssets(AssetStore& store);
/// Adds the audio module to a runtime.
AudioModule& AddAudioModule(Runtime& runtime, AudioOptions options = {});

}  // namespace hf
