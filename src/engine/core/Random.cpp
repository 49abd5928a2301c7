/*
 * Expands one seed into four words of state and derives every kind of draw from NextU32. Each draw
 * advances the state, so the number and order of calls determine what later calls return.
 */
#include "engine/core/Random.h"

namespace hf {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would yield zeros for ever.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t Random::NextU32() {
    // The result comes from the state before it is advanced; the updates below build on one
    // another, so their order matters.
    uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over [0, 2^24], so that both 0 and 1 can come up.
    uint32_t v = NextU32() % ((1u << 24) + 1);
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range returns without using up a draw.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int. For Range(3, 7) the span is 4, and a
    // draw of 10 gives 3 + 2 = 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

Random& Random::Gameplay() {
    static Random r(1);
    return r;
}

Random& Random::Looks() {
    static Random r(2);
    return r;
}

}  // namespace hf
