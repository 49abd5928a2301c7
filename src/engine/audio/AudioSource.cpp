/*
 * Keeps the state of a source's sounds, one main voice and a list of one-shots, and passes changes
 * on to the audio module. Each voice has its own clock, which Advance moves by real time and
 * pitch, so a sound's end does not depend on the device. A voice has to be released before it is
 * dropped or overwritten, because it holds the id of its device voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/scene/Runtime.h"

namespace hf {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (_module) _module->Remove(*this);
}

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("clip", _clip);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("loop", _loop);
    fields.Optional("playOnAwake", _playOnAwake);
}

void AudioSource::OnEnabled() {
    _module = GetRuntime().FindModule<AudioModule>();
    // Registered before Play, since the module counts the loudness of registered sources alone.
    if (_module) _module->Add(*this);
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisabled() {
    // Stop comes first, as it needs _module to give the device voices back.
    Stop();
    if (_module) _module->Remove(*this);
    _module = nullptr;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(0.f, pitch);
    Refresh();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    // A playing voice carries its own loop flag, taken at Play, so it has to be changed as well.
    if (_main) _main->loop = loop;
    Refresh();
}

void AudioSource::Start(AudioVoice& voice) {
    if (_module) _module->StartVoice(voice, _volume * voice.volumeScale, _pitch);
}

void AudioSource::Release(AudioVoice& voice) {
    if (_module) _module->StopVoice(voice);
}

void AudioSource::Refresh() {
    if (!_module) return;
    if (_main) _module->UpdateVoice(*_main, _volume, _pitch, _main->loop);
    for (auto& v : _oneShots) _module->UpdateVoice(v, _volume * v.volumeScale, _pitch, false);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (_main) Release(*_main);
    // The voice shares ownership of the clip, so a later SetClip does not touch the sound that is
    // playing.
    _main = AudioVoice{_clip.Shared(), 0, 1, _loop, 0};
    Start(*_main);
}

void AudioSource::Stop() {
    if (_main) Release(*_main);
    _main.reset();
    for (auto& v : _oneShots) Release(v);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    _oneShots.push_back(AudioVoice{std::move(clip), 0, std::clamp(volumeScale, 0.f, 1.f), false, 0});
    // Starts the stored voice, not a temporary, so that the device id lands in the list.
    Start(_oneShots.back());
}

double AudioSource::Loudness() const {
    double sum = 0;
    if (_main) sum += _main->clip->Peak() / 32767.0 * _volume;
    for (auto& v : _oneShots) sum += v.clip->Peak() / 32767.0 * _volume * v.volumeScale;
    return sum;
}

bool AudioSource::Advance(AudioVoice& voice, double seconds) {
    double length = voice.clip->Length();
    voice.position += seconds * _pitch;
    if (voice.position < length) return true;
    // A looping voice keeps its overshoot: in a 2 s clip, 1.9 s plus 0.3 s gives 2.2 s and goes on
    // at 0.2 s. An empty clip ends even when looping, as there is no length to wrap by.
    if (voice.loop && length > 0) {
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    Release(voice);
    return false;
}

void AudioSource::Advance(double seconds) {
    if (_main && !Advance(*_main, seconds)) _main.reset();
    std::erase_if(_oneShots, [&](AudioVoice& v) { return !Advance(v, seconds); });
}

}  // namespace hf
