#pragma once
// Placing interface rectangles at a point of the screen, whatever their anchors.
#include "engine/core/Math.h"

namespace hf {
class RectTransform;
}

namespace hive {

/// Sets the anchored position that puts the rectangle's pivot at `world` (screen units on an overlay
/// canvas). A rectangle's layout rewrites its transform from the anchored position, so moving the
/// transform alone does not last on a rectangle that was never laid out.
void PlacePivotAtWorld(hf::RectTransform& rect, hf::Vec3 world);

/// The point of the screen at the centre of the rectangle.
hf::Vec3 WorldCenterOf(hf::RectTransform& rect);

}  // namespace hive
