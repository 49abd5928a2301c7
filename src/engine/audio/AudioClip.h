#pragma once
// Sound data: mono 16-bit samples at 44.1 kHz, made once from a synthesiser recipe.
#include <cstdint>
#include <string>
#include <vector>

namespace hf {

/// A sound ready to play: mono 16-bit samples at `SampleRate`.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<int16_t> samples);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return _samples; }
    /// Seconds at pitch 1.
    double Length() const { return static_cast<double>(_samples.size()) / SampleRate; }
    /// The largest absolute sample.
    int Peak() const { return _peak; }

private:
    std::string _name;
    std::vector<int16_t> _samples;
    int _peak = 0;
};

}  // namespace hf
