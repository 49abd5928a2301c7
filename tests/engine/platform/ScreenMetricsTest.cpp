/*
 * Checks how a window is fitted to the game's screen, by sending several window shapes through one
 * set of checks: unit width, viewport, the viewport's corners in units, and a round trip.
 */
#include <gtest/gtest.h>

#include "engine/platform/TouchInput.h"

namespace hf {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    float unitWidth;
    Vec4 viewport;  // left, bottom, width, height in pixels
};

TEST(ScreenMetrics, KeepsTheHeightAndClampsTheShapeWithBars) {
    // The shape is held between 9:21 and 9:16. For 2000 x 1000 the width becomes 1000 * 9 / 16 =
    // 562.5, which leaves bars of (2000 - 562.5) / 2 = 718.75 on each side.
    const ScreenCase cases[] = {
        {"default shape", 1080, 2360, 1080, {0, 0, 1080, 2360}},
        {"9:16", 1080, 1920, 1327.5f, {0, 0, 1080, 1920}},
        {"very wide: bars left and right", 2000, 1000, 1327.5f, {718.75f, 0, 562.5f, 1000}},
        {"very tall: bars above and below", 500, 2000, 2360.f * 9 / 21, {0, 416.6667f, 500, 1166.6667f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenMetrics m = ScreenMetrics::ForWindow(c.width, c.height);
        EXPECT_NEAR(m.UnitWidth(), c.unitWidth, 0.01f);
        Vec4 vp = m.ViewportPixels();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(vp[i], c.viewport[i], 0.01f) << "viewport component " << i;
        // Window pixels run from the top left; units from the bottom left of the game's screen.
        float top = static_cast<float>(c.height) - (vp.y + vp.w);
        Vec2 topLeft = m.PixelsToUnits({vp.x, top});
        Vec2 bottomRight = m.PixelsToUnits({vp.x + vp.z, top + vp.w});
        EXPECT_NEAR(topLeft.x, 0, 0.01f);
        EXPECT_NEAR(topLeft.y, ScreenMetrics::UnitHeight, 0.01f);
        EXPECT_NEAR(bottomRight.x, c.unitWidth, 0.01f);
        EXPECT_NEAR(bottomRight.y, 0, 0.01f);
        // In the 2000 x 1000 window this pixel lies in the left bar, so the conversions must not
        // clamp to the viewport.
        Vec2 back = m.UnitsToPixels(m.PixelsToUnits({123, 456}));
        EXPECT_NEAR(back.x, 123, 0.01f);
        EXPECT_NEAR(back.y, 456, 0.01f);
    }
}

}  // namespace
}  // namespace hf
