#pragma once
// Axis-aligned rectangles in interface units, and the small enumerations the toolkit shares.
#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace hf {

/// A rectangle from `min` (bottom left) to `max` (top right).
struct UiRect {
    Vec2 min{0}, max{0};
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{glm::max(min, o.min), glm::max(glm::min(max, o.max), glm::max(min, o.min))};
        return r;
    }
    bool operator==(const UiRect&) const = default;
};

HF_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)

/// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
inline Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    int column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.f - static_cast<float>(row) * 0.5f};
}

}  // namespace hf
