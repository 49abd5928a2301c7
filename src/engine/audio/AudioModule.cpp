/*
 * Plays the voices of the registered sources through OpenAL and keeps the gain of the whole mix in
 * check. Sources register with Add, and their voices come in through StartVoice, UpdateVoice and
 * StopVoice, which link a voice to the device by its deviceSource id. OnUpdate moves the sources'
 * own clocks on, and these decide when a sound ends. When no device could be opened _device is
 * null: the device calls are skipped, while clocks and mix gain go on as usual.
 */
#include "engine/audio/AudioModule.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"

namespace hf {

/// The OpenAL device and context, and one buffer for every clip that has played.
struct AudioModule::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    struct Buffer {
        ALuint id = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the address that keys it
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;

    // The order matters: buffers are deleted while their context is still current, the context is
    // released before it is destroyed, and the device closes last.
    ~Device() {
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
        buffers.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Uploads a clip on its first use and returns the same buffer from then on. Buffers stay until
    // the device goes, so any number of voices can share one.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) return it->second.id;
        ALuint id = 0;
        alGenBuffers(1, &id);
        const auto& samples = clip->Samples();
        // OpenAL takes the size in bytes: one second of sound is 44100 samples, or 88200 bytes.
        alBufferData(id, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::SampleRate);
        buffers[clip.get()] = Buffer{id, clip};
        return id;
    }
};

AudioModule::AudioModule(Runtime& runtime, AudioOptions options)
    : _runtime(runtime), _masterGain(options.masterGain), _mixGain(options.masterGain) {
    if (options.device == AudioDevice::None) return;
    _device = std::make_unique<Device>();
    // The output limiter keeps a crowd of loud sounds from clipping.
    ALCint limiter[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (options.device == AudioDevice::Loopback) {
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        _device->renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        // Both functions belong to an OpenAL extension and may be absent. The device then stays
        // null and the check for a context below falls back to silence.
        if (openLoopback && _device->renderSamples) _device->device = openLoopback(nullptr);
        if (_device->device) {
            // This format has to match the buffer that RenderMix hands over: two 16-bit values per
            // frame at MixRate.
            ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_SHORT_SOFT,
                                   ALC_FREQUENCY,
                                   MixRate,
                                   ALC_HRTF_SOFT,
                                   ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_TRUE,
                                   0};
            _device->context = alcCreateContext(_device->device, attributes);
            _device->loopback = true;
        }
    } else {
        _device->device = alcOpenDevice(nullptr);
        if (_device->device) _device->context = alcCreateContext(_device->device, limiter);
    }
    // Covers a device that did not open as well as one that gave no context; in the second case
    // ~Device still closes it.
    if (!_device->context) {
        Log::Info("no sound device: the game runs silently");
        _device.reset();
        return;
    }
    alcMakeContextCurrent(_device->context);
    alListenerf(AL_GAIN, _masterGain);
}

// Sources can outlive the module. Each is stopped while the device and its _module pointer still
// exist, since Stop releases voices through both, and is then cut loose so that its destructor
// does not call back here.
AudioModule::~AudioModule() {
    for (AudioSource* s : _sources)
        if (s) {
            s->Stop();
            s->_module = nullptr;
            s->_moduleIndex = -1;
        }
    _sources.clear();
    _device.reset();
}

bool AudioModule::HasDevice() const {
    return _device != nullptr;
}

void AudioModule::SetMasterGain(float gain) {
    _masterGain = std::max(0.f, gain);
    Rebalance();
}

void AudioModule::Rebalance() {
    // The loudest the playing sounds can add up to, were all their peaks to meet; above full scale the
    // whole mix is turned down, so that fifteen shots at once cannot clip. The device ramps the change.
    double loudness = 0;
    for (AudioSource* s : _sources)
        if (s) loudness += s->Loudness();
    double gain = _masterGain;
    // With a master gain of 0.6, one sound of loudness 1 gives 0.6 and keeps the master gain.
    // Three of them give 1.8, so the gain becomes 1/3 and their peaks add up to exactly full
    // scale.
    if (loudness * gain > 1) gain = 1 / loudness;
    _mixGain = static_cast<float>(gain);
    if (_device) alListenerf(AL_GAIN, _mixGain);
}

std::vector<int16_t> AudioModule::RenderMix(int frames) {
    if (!_device || !_device->loopback)
        throw InvalidOperationError("only the loopback device renders the mix");
    // Two values per frame, left and right: 441 frames, or 10 ms, fill 882 values.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    _device->renderSamples(_device->device, out.data(), frames);
    return out;
}

// The source remembers its slot, so Remove needs no search and a second Add does nothing.
void AudioModule::Add(AudioSource& source) {
    if (source._moduleIndex >= 0) return;
    source._moduleIndex = static_cast<int>(_sources.size());
    _sources.push_back(&source);
}

void AudioModule::Remove(AudioSource& source) {
    if (source._moduleIndex < 0) return;
    // The slot is emptied, not erased, so that the indices of the other sources stay right;
    // OnUpdate closes the gaps.
    _sources[static_cast<size_t>(source._moduleIndex)] = nullptr;
    source._moduleIndex = -1;
}

void AudioModule::StartVoice(AudioVoice& voice, float gain, float pitch) {
    // The caller has already stored the voice in its source, so its loudness counts here and the
    // mix is turned down before the sound starts.
    Rebalance();
    if (!_device) return;
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) return;  // out of device voices: this one stays silent
    // Set before UpdateVoice, which ignores a voice whose id is 0.
    voice.deviceSource = id;
    // Sounds of this game are flat: no position, no fall-off.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(_device->BufferOf(voice.clip)));
    UpdateVoice(voice, gain, pitch, voice.loop);
    alSourcePlay(id);
}

void AudioModule::UpdateVoice(const AudioVoice& voice, float gain, float pitch, bool loop) {
    Rebalance();
    if (!_device || voice.deviceSource == 0) return;
    alSourcef(voice.deviceSource, AL_GAIN, gain);
    // SetPitch lets the pitch go down to 0, but the device gets at least 0.01.
    alSourcef(voice.deviceSource, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(voice.deviceSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioModule::StopVoice(AudioVoice& voice) {
    if (!_device || voice.deviceSource == 0) return;
    alSourceStop(voice.deviceSource);
    alDeleteSources(1, &voice.deviceSource);
    // With the id back at 0, a second stop or a late update of this voice does nothing.
    voice.deviceSource = 0;
}

void AudioModule::OnUpdate() {
    // Sound follows real time, whatever the time scale.
    double seconds = _runtime.GetTime().unscaledDeltaTime;
    // The loop goes by index up to the size at its start, so a source added meanwhile would wait
    // for the next frame and growth of the vector would do no harm.
    size_t count = _sources.size();
    for (size_t i = 0; i < count; ++i)
        if (AudioSource* s = _sources[i]) s->Advance(seconds);
    // Closing gaps moves sources, so they are renumbered: in [A, null, C], C goes from slot 2 to
    // 1. With its old index, Remove would reach past the end.
    if (std::find(_sources.begin(), _sources.end(), nullptr) != _sources.end()) {
        std::erase(_sources, nullptr);
        for (size_t i = 0; i < _sources.size(); ++i) _sources[i]->_moduleIndex = static_cast<int>(i);
    }
    // Sounds that ended in this pass no longer count, so the mix can come back up.
    Rebalance();
}

// Lets go of the sources but keeps the device, which the destructor closes; its own loop then
// finds the list empty.
void AudioModule::OnShutdown() {
    for (AudioSource* s : _sources)
        if (s) {
            s->Stop();
            s->_module = nullptr;
            s->_moduleIndex = -1;
        }
    _sources.clear();
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>();
}

void RegisterAudioAssets(AssetStore& store) {
    // The recipe lives only during the load. What is kept is the rendered clip, named after its
    // resource path.
    store.RegisterLoader<AudioClip>("Sound", ".json", [&store](const AssetFile& f) {
        SoundRecipe recipe;
        store.ReadDataAsset(f, "Sound", [&](Fields& fields) { recipe.Describe(fields); });
        return std::make_shared<AudioClip>(recipe.Render(f.resourcePath));
    });
}

AudioModule& AddAudioModule(Runtime& runtime, AudioOptions options) {
    return runtime.AddModule(std::make_unique<AudioModule>(runtime, options), module_order::Audio);
}

}  // namespace hf
