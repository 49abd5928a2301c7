#pragma once
// A half-line in world space: cameras make them from screen points, physics casts them.
#include "engine/core/Math.h"

namespace hf {

/// A ray from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hf
