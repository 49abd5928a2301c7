#pragma once
// The physics layers of the game and the bit masks that queries take.
#include <cstdint>

namespace hf {

namespace layer {
inline constexpr int Default = 0;
inline constexpr int PlayerBody = 3;
inline constexpr int Enemies = 6;
inline constexpr int LowFences = 7;  // stop walkers, not bullets
inline constexpr int Bullets = 8;
inline constexpr int Sensors = 9;
inline constexpr int Ground = 10;  // dark ground is tagged "Dark"
inline constexpr int Walls = 11;
inline constexpr int Pickables = 12;
inline constexpr int Count = 32;
}  // namespace layer

/// A set of layers, one bit a layer.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < layer::Count ? 1u << layer : 0u;
}

}  // namespace hf
