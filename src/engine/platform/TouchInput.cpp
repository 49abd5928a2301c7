/*
 * Maps between window pixels and the game's fixed-height units. ViewportPixels() fits the allowed
 * shape into the window, and the conversions build on that rectangle, so touches and drawing can
 * agree on where the bars are.
 */
#include "engine/platform/TouchInput.h"

#include <algorithm>

namespace hf {

namespace {
constexpr float NarrowestAspect = 9.f / 21.f;  // width over height
constexpr float WidestAspect = 9.f / 16.f;
}  // namespace

ScreenMetrics ScreenMetrics::ForWindow(int w, int h) {
    ScreenMetrics m;
    // At least one pixel, so a window of size 0 cannot cause a division by zero in the aspect.
    m.pixelWidth = std::max(1, w);
    m.pixelHeight = std::max(1, h);
    return m;
}

float ScreenMetrics::UnitWidth() const {
    float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    return UnitHeight * std::clamp(aspect, NarrowestAspect, WidestAspect);
}

Vec4 ScreenMetrics::ViewportPixels() const {
    float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    float clamped = std::clamp(aspect, NarrowestAspect, WidestAspect);
    float w = static_cast<float>(pixelWidth), h = static_cast<float>(pixelHeight);
    // A 1920x1080 window gives w = 1080 * 9/16 = 607.5 and a left bar of 656.25.
    if (aspect > clamped)
        w = h * clamped;  // too wide: bars left and right
    else if (aspect < clamped)
        h = w / clamped;  // too narrow: bars above and below
    return {(static_cast<float>(pixelWidth) - w) / 2, (static_cast<float>(pixelHeight) - h) / 2, w, h};
}

float ScreenMetrics::PixelsPerUnit() const {
    return ViewportPixels().w / UnitHeight;
}

Vec2 ScreenMetrics::PixelsToUnits(Vec2 p) const {
    Vec4 vp = ViewportPixels();
    // Flips y to count upwards. Points on the bars are not clamped and come out negative or beyond
    // the screen's size.
    float fromBottom = static_cast<float>(pixelHeight) - p.y;
    return {(p.x - vp.x) / PixelsPerUnit(), (fromBottom - vp.y) / PixelsPerUnit()};
}

Vec2 ScreenMetrics::UnitsToPixels(Vec2 u) const {
    Vec4 vp = ViewportPixels();
    float x = vp.x + u.x * PixelsPerUnit();
    float fromBottom = vp.y + u.y * PixelsPerUnit();
    return {x, static_cast<float>(pixelHeight) - fromBottom};
}

}  // namespace hf
