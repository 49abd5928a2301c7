#include <string>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "support/OffscreenGl.h"

namespace hf {
namespace {

/// A crowd in view: how many of each kind, how many of them flash from a hit or stand frozen, and whether
/// each carries a health bar over its head.
struct Crowd {
    const char* name;
    std::vector<std::string> kinds;
    int perKind;
    bool bars;
    /// The most draw calls that the whole frame may take.
    int most;
};

class CrowdDrawCallsTest : public test::RenderTest, public ::testing::WithParamInterface<Crowd> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _ui = &AddUi(Rt());
        _render->AddPass(pass_order::Interface, [this](const RenderView& view) {
            _ui->Draw(UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
            _render->CountPassDrawCalls(_ui->LastDrawCalls());
        });
    }

    /// One enemy of `kind` ("Models/Enemies/<kind>/..."): body, legs and eyes, drawn with `look`.
    void MakeEnemy(const std::string& kind, Vec3 at, const std::string& look, bool bar) {
        for (const char* part : {"Body", "LegsA", "LegsB"})
            MakeRenderer("Models/Enemies/" + kind + "/" + part, at, look);
        MakeRenderer("Models/Enemies/" + kind + "/Eyes", at, "Materials/Glow");
        if (!bar) return;
        auto& info = Rt().CreateObject("Info");
        info.SetPosition(at + Vec3(0, 1.4f, 0));
        info.SetLocalScale(Vec3(0.01f));
        info.AddComponent<RectTransform>().SetSizeDelta({110, 20});
        info.AddComponent<Canvas>().SetMode(CanvasMode::World);
        auto& fill = Rt().CreateObject("Fill", &info);
        auto& rect = fill.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        fill.AddComponent<Image>().SetColor(Color::FromHex("#FF6A3A"));
    }

    UiModule* _ui = nullptr;
};

// However many enemies stand in view, the draw calls grow with the kinds of mesh alone: copies of a mesh
// under one shader share a call whatever their material (a hit flash, the frost), and every health bar
// goes into one batch with the rest of the interface.
TEST_P(CrowdDrawCallsTest, DrawCallsFollowTheKindsNotTheHeads) {
    const Crowd& crowd = GetParam();
    const char* looks[] = {"Materials/Lit", "Materials/Lit", "Materials/EnemyDamaged",
                           "Materials/EnemyFreeze", "Materials/Outline"};
    int n = 0;
    for (const std::string& kind : crowd.kinds)
        for (int i = 0; i < crowd.perKind; ++i, ++n)
            MakeEnemy(kind,
                      Vec3(static_cast<float>(n % 20 - 10) * 0.6f, 0, static_cast<float>(n / 20 - 8) * 0.6f),
                      looks[n % 5], crowd.bars);
    MakeCamera({0, 30, -30}, {0, 0, 0});
    const int w = 540, h = 1180;
    test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _ui->SetScreen(ScreenMetrics::ForWindow(w, h));
    _render->SetTarget(w, h, Vec4(0, 0, w, h));
    Step();
    ASSERT_TRUE(_render->Render());
    const RenderStats& frame = _render->LastFrame();
    EXPECT_GE(frame.visibleRenderers, 4 * n * 9 / 10) << "the crowd should stand in view";
    EXPECT_LE(frame.drawCalls, crowd.most) << crowd.name;
    // Batching must not lose a copy: every visible enemy's triangles are drawn.
    EXPECT_GT(frame.triangles, n * 50) << crowd.name;
    _render->OnShutdown();
    _ui->ReleaseGraphics();
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdDrawCallsTest,
    ::testing::Values(
        Crowd{"OneKind", {"SpiderWorker"}, 300, false, 4},
        Crowd{"ThreeKinds", {"SpiderWorker", "SpiderSoldier", "AlienMagantee_1"}, 100, false, 12},
        Crowd{"OneKindWithBars", {"SpiderWorker"}, 300, true, 5},
        Crowd{"ThreeKindsWithBars", {"SpiderWorker", "SpiderSoldier", "AlienMagantee_1"}, 100, true, 13}),
    [](const ::testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf
