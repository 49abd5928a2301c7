/*
 * Renders a recipe of synthesised layers into the samples of one AudioClip. Render works out when,
 * how long and at what frequency each note of each layer sounds, and RenderNote adds it into a
 * shared mix of doubles through Wave, the filters and Envelope. Only when all notes are in is the
 * mix scaled to 16 bits, so layers may add up past 1 on the way.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace hf {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (int16_t s : _samples) _peak = std::max(_peak, std::abs(static_cast<int>(s)));
}

void SoundLayer::Describe(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("frequency", frequency);
    fields.Optional("frequencyEnd", frequencyEnd);
    fields.Optional("sweep", sweep);
    fields.Optional("volume", volume);
    fields.Optional("start", start);
    fields.Optional("duration", duration);
    fields.Optional("attack", attack);
    fields.Optional("decay", decay);
    fields.Optional("sustain", sustain);
    fields.Optional("release", release);
    fields.Optional("duty", duty);
    fields.Optional("lowPass", lowPass);
    fields.Optional("highPass", highPass);
    fields.Optional("every", every);
    fields.Optional("count", count);
    fields.Optional("notes", notes);
}

void SoundRecipe::Describe(Fields& fields) {
    fields.Required("duration", duration);
    fields.Optional("volume", volume);
    fields.Optional("loop", loop);
    fields.Required("layers", layers);
}

namespace {

constexpr double Rate = AudioClip::SampleRate;

double Envelope(const SoundLayer& l, double t, double length) {
    double level;
    if (l.attack > 0 && t < l.attack)
        level = t / l.attack;
    else if (l.decay > 0 && t < l.attack + l.decay)
        level = 1 - (1 - l.sustain) * (t - l.attack) / l.decay;
    else
        level = l.decay > 0 ? l.sustain : 1;
    if (l.release > 0) level *= std::clamp((length - t) / l.release, 0.0, 1.0);
    return level;
}

double Wave(Waveform wave, double phase, float duty, double& held, Random& noise, bool wrapped) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Waveform::Square:
            return phase < duty ? 1.0 : -1.0;
        case Waveform::Saw:
            return 2 * phase - 1;
        case Waveform::Triangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Waveform::Noise:
            // Noise holds each value for one period, so that its frequency reads as a pitch.
            if (wrapped) held = noise.Range(-1.f, 1.f);
            return held;
    }
    return 0;
}

/// Adds one note of a layer into the mix, from `first` for `length` seconds at `frequency`.
void RenderNote(const SoundLayer& l, double first, double length, double frequency, uint64_t seed,
                std::vector<double>& mix, bool wrap) {
    size_t total = mix.size();
    auto begin = static_cast<int64_t>(std::lround(first * Rate));
    auto count = static_cast<int64_t>(std::lround(length * Rate));
    // The end frequency moves along with the note: for a layer from 440 to 220 Hz, a note at 880
    // Hz ends at 440 Hz.
    double endFrequency = l.frequencyEnd > 0 ? l.frequencyEnd * (frequency / l.frequency) : frequency;
    Random noise(seed);
    double phase = 0, held = noise.Range(-1.f, 1.f);
    double low = 0, highBase = 0;
    // One-pole filters: an alpha of 1 lets the sound through the low-pass unchanged, and 0
    // switches the high-pass off.
    double lowAlpha = l.lowPass > 0 ? 1 - std::exp(-2 * std::numbers::pi * l.lowPass / Rate) : 1;
    double highAlpha = l.highPass > 0 ? 1 - std::exp(-2 * std::numbers::pi * l.highPass / Rate) : 0;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / Rate;
        double shape = l.sweep.Evaluate(static_cast<float>(t / length));
        // Sweeps move through pitch evenly: by ratio, not by hertz.
        double f = frequency * std::pow(endFrequency / frequency, std::clamp(shape, 0.0, 2.0));
        phase += f / Rate;
        bool fresh = phase >= 1 || f <= 0;
        phase -= std::floor(phase);
        double x = Wave(l.wave, phase, l.duty, held, noise, fresh);
        low += lowAlpha * (x - low);
        x = low;
        if (highAlpha > 0) {
            // highBase follows the slow part of the signal; taking it away leaves the high part.
            highBase += highAlpha * (x - highBase);
            x -= highBase;
        }
        int64_t at = begin + i;
        // In a looping sound the tail of a note carries over to the start, so that the seam is not
        // heard as a cut: with 44100 samples, position 44200 lands on 100. Otherwise the tail is
        // dropped.
        if (at >= static_cast<int64_t>(total)) {
            if (!wrap) break;
            at %= static_cast<int64_t>(total);
        }
        mix[static_cast<size_t>(at)] += x * l.volume * Envelope(l, t, length);
    }
}

}  // namespace

AudioClip SoundRecipe::Render(std::string name) const {
    auto total = static_cast<size_t>(std::max<long>(1, std::lround(duration * Rate)));
    std::vector<double> mix(total, 0.0);
    // Each rendered note gets its own noise seed, counted from 1, so a recipe gets the same seeds
    // on every render.
    uint64_t seed = 1;
    for (auto& layer : layers) {
        int repeats = 1;
        // Without a spacing the layer sounds once. With one, count decides, or else each entry of
        // notes is played once.
        if (layer.every > 0)
            repeats = layer.count > 0 ? layer.count : std::max<int>(1, static_cast<int>(layer.notes.size()));
        for (int k = 0; k < repeats; ++k) {
            double first = layer.start + k * layer.every;
            double length = layer.duration > 0 ? layer.duration
                                               : (layer.every > 0 ? layer.every : duration - layer.start);
            if (length <= 0 || first >= duration) continue;
            double frequency = layer.frequency;
            if (!layer.notes.empty())
                frequency *= std::pow(2.0, layer.notes[static_cast<size_t>(k) % layer.notes.size()] / 12.0);
            RenderNote(layer, first, length, frequency, seed++, mix, loop);
        }
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // The loudest sample lands on volume times 32767, so layer volumes only matter relative to
    // each other. A silent mix gets gain 0 instead of a division by zero.
    double gain = peak > 0 ? std::clamp(static_cast<double>(volume), 0.0, 1.0) * 32767.0 / peak : 0;
    std::vector<int16_t> samples(total);
    for (size_t i = 0; i < total; ++i)
        samples[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i] * gain), -32767L, 32767L));
    return AudioClip(std::move(name), std::move(samples));
}

}  // namespace hf
