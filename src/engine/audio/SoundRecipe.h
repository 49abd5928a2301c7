#pragma once
// Synthesiser recipes: layered oscillators with pitch sweeps, envelopes and filters, rendered to a clip.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"

namespace hf {

HF_ENUM(Waveform, int, Sine = 0, Square = 1, Saw = 2, Triangle = 3, Noise = 4)

/// One voice of a recipe: an oscillator swept from `frequency` to `frequencyEnd` along `sweep`, shaped by
/// an attack-decay-sustain-release envelope and simple low- and high-pass filters. With `every` it repeats
/// at that interval, `count` times or once for each entry of `notes` (semitones above `frequency`).
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;
    float frequencyEnd = 0;  // 0: no sweep
    Curve sweep = Curve::Linear();
    float volume = 1;
    float start = 0;
    float duration = 0;  // 0: to the end of the sound, or to the next repeat
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
    float duty = 0.5f;  // of a square wave
    float lowPass = 0;  // cut-off in Hz; 0: off
    float highPass = 0;
    float every = 0;
    int count = 0;
    std::vector<float> notes;

    void Describe(Fields& fields);
};

/// A sound written as a recipe: a data asset under "Sounds/" (type "Sound"). The mix of its layers is
/// scaled so that its loudest sample stands at `volume` of full scale. A looping sound wraps the tails of
/// its last notes round to its start, so that it repeats without a seam.
struct SoundRecipe {
    float duration = 0.2f;
    float volume = 0.5f;
    bool loop = false;
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
    AudioClip Render(std::string name) const;
};

}  // namespace hf
