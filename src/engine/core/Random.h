#pragma once
// A seeded generator that repeats exactly on every machine.
#include <cstdint>

namespace hf {

/// xoshiro128** over a splitmix64-expanded seed; the same seed gives the same draws everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    /// A float in [0, 1], both ends included.
    float Value();
    /// A float in [min, max].
    float Range(float min, float max);
    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);

    /// The generator of gameplay draws and the one of looks and sounds; a runtime reseeds both.
    static Random& Gameplay();
    static Random& Looks();

private:
    uint32_t _s[4] = {};
};

}  // namespace hf
