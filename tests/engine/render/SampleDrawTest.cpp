#include <array>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "support/OffscreenGl.h"

namespace hf {
namespace {

class SampleDrawTest : public test::RenderTest {};

// Draws the sample scene offscreen at two phone sizes and checks the picture. With HF_RENDER_SHOTS set to a
// folder, the pictures are kept there for a look.
TEST_F(SampleDrawTest, DrawsTheSampleSceneAtPhoneSizes) {
    Rt().Scenes().LoadNow("RenderSample");
    Step(9);  // the burst is in flight
    // The zone ring shows a progress fill through its own copy of the fill material.
    auto* ring = Rt().Scenes().Active().FindRoot("ZoneRing")->GetComponent<MeshRenderer>();
    ring->SetFloat("_FillAmount", 0.7f);
    ring->SetFloat("_Tiling", 24);
    EXPECT_EQ(ring->SharedMaterial()->GetFloat("_FillAmount"), 1.f);
    const char* keep = std::getenv("HF_RENDER_SHOTS");
    test::TempFolder temp;
    std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        test::OffscreenGl gl(w, h);
        ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
        _render->SetTarget(w, h, Vec4(0, 0, w, h));
        ASSERT_TRUE(_render->Render());
        EXPECT_TRUE(_render->Multisampled());
        EXPECT_GT(_render->LastFrame().visibleRenderers, 15);
        EXPECT_LE(_render->LastFrame().drawCalls, 16) << "instancing should batch by mesh and material";
        Picture p = ReadScreen(w, h);
        std::set<uint32_t> colours;
        for (size_t i = 0; i < p.rgba.size(); i += 4 * 7)
            colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
        EXPECT_GT(colours.size(), 200u) << "the picture should be more than a cleared screen";
        // The trooper stands in the middle of the screen: its white and cyan differ from the ground there.
        auto at = [&](int x, int y) {
            const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            return std::array<int, 3>{px[0], px[1], px[2]};
        };
        int cyanOrWhite = 0;
        for (int y = h / 2 - h / 30; y < h / 2 + h / 60; ++y)
            for (int x = w / 2 - w / 40; x < w / 2 + w / 40; ++x) {
                auto c = at(x, y);
                if (c[2] > 170 && c[1] > 150) ++cyanOrWhite;
            }
        EXPECT_GT(cyanOrWhite, 10) << "the figure should stand at the centre";
        SavePng(p, folder / ("render-sample-" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        EXPECT_TRUE(std::filesystem::exists(
            folder / ("render-sample-" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
        // GL objects belong to this context: let them go before it closes.
        _render->OnShutdown();
    }
}

// A figure with a hidden colour shows through the wall that stands in front of it, in that colour over the
// wall; where nothing hides it, it is drawn as itself, and a figure without one stays hidden.
TEST_F(SampleDrawTest, AFigureBehindAWallShowsThroughInItsHiddenColour) {
    auto& wall = MakeRenderer("Models/Sample/Ground", {0, 0, 0});
    wall.Object().SetEulerAngles({90, 0, 0});
    auto& hidden = MakeRenderer("Models/Sample/Trooper", {-1.2f, 0, 3});
    hidden.SetOccludedTint(Color{1, 0, 0, 0.6f});
    MakeRenderer("Models/Sample/Trooper", {1.2f, 0, 3});
    auto& seen = MakeRenderer("Models/Sample/Trooper", {0, 0, -3});
    seen.SetOccludedTint(Color{1, 0, 0, 0.6f});
    Camera& camera = MakeCamera({0, 1, -12}, {0, 1, 0}, 30);
    const int w = 540, h = 1180;
    test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _render->SetTarget(w, h, Vec4(0, 0, w, h));
    ASSERT_TRUE(_render->Render());
    Picture p = ReadScreen(w, h);
    auto at = [&](Vec3 world) {
        Vec3 v = camera.WorldToViewportPoint(world);
        int x = static_cast<int>(v.x * w), y = static_cast<int>((1 - v.y) * h);
        const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // The middle of each body, a metre up: the plain figure is hidden, so there the wall is bare.
    auto bare = at({1.2f, 1, 3});
    auto through = at({-1.2f, 1, 3});
    auto front = at({0, 1, -3});
    EXPECT_LT(through[1], bare[1] * 3 / 4) << "the hidden figure tints the wall red where it stands";
    EXPECT_GT(through[0], through[1] * 2);
    EXPECT_FALSE(front[0] > front[1] * 2 && front[0] > front[2] * 2)
        << "a figure in plain view keeps its colours";
    _render->OnShutdown();
}

}  // namespace
}  // namespace hf
