/*
 * Draws UI trees into an offscreen GL context and checks single pixels of what comes back. Every
 * drawing test follows one order: open a context, which also fits the UI's screen to its size,
 * build the canvases, step so that layout settles, clear, draw, read the pixels. The asset store
 * supplies sprites and templates, and one test composes the shared templates into a full screen at
 * two sizes and can save pictures of it.
 */
#include <cstdlib>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/WindowFrame.h"
#include "support/OffscreenContext.h"

namespace hf::test {
namespace {

class DrawingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The last argument, 0, leaves a driver already set in the environment alone. It has to be
        // set before the first context is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        _store = std::make_unique<AssetStore>(Rt(), SourceAssets());
        RegisterUiComponents(_store->Components());
        RegisterUiAssets(*_store);
    }
    void TearDown() override {
        // The store is built on the runtime and holds templates that live in it, so it goes before
        // the base class takes the runtime down.
        _store.reset();
        UiTest::TearDown();
    }
    // Returns null when no context can be opened, and then leaves the screen metrics as they were;
    // callers assert on the result first. The caller owns the context and must keep it alive until
    // the pixels are read.
    std::unique_ptr<OffscreenContext> Context(int w, int h) {
        auto c = OffscreenContext::Open(w, h);
        if (c) Ui().SetScreen(ScreenMetrics::ForWindow(w, h));
        return c;
    }
    // Rows are counted from the top, four bytes a pixel: at width 540, the point (270, 590) starts
    // at byte (590 * 540 + 270) * 4 = 1275480. The point must lie inside the picture. Channels
    // come back as ints, so a failed check prints numbers and not characters.
    static std::array<int, 4> PixelAt(const std::vector<uint8_t>& px, int w, int x, int yFromTop) {
        size_t i = static_cast<size_t>((yFromTop * w + x) * 4);
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    SceneObject& Place(const std::string& templatePath, SceneObject& parent) {
        InstantiateOptions o;
        o.parent = &parent;
        return Instantiate(_store->LoadTemplate(templatePath), o);
    }

    std::unique_ptr<AssetStore> _store;
};

TEST_F(DrawingTest, DrawsImagesTextAndClipsInSortOrder) {
    auto gl = Context(540, 1180);
    ASSERT_TRUE(gl) << "no GL ES 3 context here";
    SceneObject& canvas = MakeCanvas(0);
    MakeImage(canvas, "Red", {0, 0}, {400, 400}).GetComponent<Image>()->SetColor({1, 0, 0, 1});
    SceneObject& masked = MakeImage(canvas, "Mask", {0, -600}, {200, 200});
    masked.AddComponent<RectMask>();
    masked.GetComponent<Image>()->SetColor({0, 0, 1, 1});
    // The child spans 200 to 400 units right of the mask's centre, while the mask reaches only
    // 100, so all of it should be cut. The check below samples the child's own centre, 150 pixels
    // right and 300 down.
    MakeImage(masked, "Outside", {300, 0}, {200, 200}).GetComponent<Image>()->SetColor({0, 1, 0, 1});
    SceneObject& above = MakeCanvas(2, "Above");
    MakeImage(above, "Green", {0, 0}, {100, 100}).GetComponent<Image>()->SetColor({0, 1, 0, 1});
    SceneObject& label = MakeRect(above, "Label", {0, 600}, {800, 200});
    auto& text = label.AddComponent<Text>();
    text.SetText("<color=#FFFF00>WWWW</color>");
    text.SetFontSize(120);
    Step();
    gl->Clear(0, 0, 0);
    Ui().Draw({540, 1180});
    auto px = gl->ReadPixels();
    // Half a pixel a unit: the centre of the screen is (270, 590).
    EXPECT_EQ(PixelAt(px, 540, 270, 590)[1], 255);                                     // green above red
    // 70 pixels are 140 units: past the green square's half width of 50, still within the red
    // one's 200.
    EXPECT_EQ(PixelAt(px, 540, 270 + 70, 590), (std::array<int, 4>{255, 0, 0, 255}));  // red around it
    EXPECT_EQ(PixelAt(px, 540, 270 + 150, 590 + 300)[1], 0);  // the masked child is cut
    EXPECT_EQ(PixelAt(px, 540, 270, 590 + 300)[2], 255);
    // The label's centre is 600 units, or 300 pixels, above the middle, so the band of rows around
    // 290 holds it. Counting yellow pixels avoids depending on exact glyph shapes, and it shows
    // that the colour tag was applied and not just printed.
    int yellow = 0;
    for (int y = 590 - 350; y < 590 - 250; ++y)
        for (int x = 100; x < 440; ++x) {
            auto p = PixelAt(px, 540, x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++yellow;
        }
    EXPECT_GT(yellow, 500);
}

// A gradient written in the box's own units, as the shipped sprites write them, runs from its first colour to
// its last across the shape, and a radial one leaves its middle clear (the screen's edge glow).
TEST_F(DrawingTest, GradientsInTheBoxsUnitsRunAcrossTheShape) {
    auto gl = Context(540, 1180);
    ASSERT_TRUE(gl) << "no GL ES 3 context here";
    SceneObject& canvas = MakeCanvas(0);
    // The raw string needs its svg delimiter, because the fill attribute contains a bracket
    // followed by a quote, which would end a plain one. The gradient names no units, so SVG
    // measures it in fractions of the box: y2 = 1 is the bottom edge. Read as plain units, it
    // would finish after 1 of 100 and the top sample would already be blue.
    auto vertical = Sprite::FromSvg("Sprites/Test/Vertical", R"svg(<svg width="100" height="100"><defs>
        <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF0000"/>
        <stop offset="1" stop-color="#0000FF"/></linearGradient></defs>
        <rect width="100" height="100" fill="url(#g)"/></svg>)svg");
    MakeImage(canvas, "Vertical", {-250, 0}, {400, 400}).GetComponent<Image>()->SetSprite(vertical);
    MakeImage(canvas, "Glow", {250, 0}, {400, 400})
        .GetComponent<Image>()
        ->SetSprite(_store->Load<Sprite>("Sprites/UI/EdgeGlow"));
    Step();
    // Black matters here: a clear middle in the glow shows the background, so its red reads close
    // to 0.
    gl->Clear(0, 0, 0);
    Ui().Draw({540, 1180});
    auto px = gl->ReadPixels();
    // Half a pixel a unit: the left square spans x 45..245, the right one 295..495, both y 490..690.
    auto top = PixelAt(px, 540, 145, 495), bottom = PixelAt(px, 540, 145, 685);
    EXPECT_GT(top[0], 200) << "red at the top";
    EXPECT_LT(top[2], 60);
    EXPECT_GT(bottom[2], 200) << "blue at the bottom";
    EXPECT_LT(bottom[0], 60);
    EXPECT_LT(PixelAt(px, 540, 395, 590)[0], 20) << "the glow's middle is clear";
    EXPECT_GT(PixelAt(px, 540, 297, 492)[0], 120) << "its corners glow";
}

/// Composes the shared templates into one screen, as later screens will.
SceneObject& BuildGallery(DrawingTest& t, SceneObject& canvas,
                          std::function<SceneObject&(const std::string&, SceneObject&)> place) {
    // The stick and a counter row lie under the window's dimmed backdrop.
    SceneObject& top = t.MakeRect(canvas, "TopBar", {0, -90}, {1000, 110}, {0.5f, 1});
    top.AddComponent<HorizontalLayoutGroup>().SetSpacing(40);
    place("UI/Shared/Counter", top).Find("Value")->GetComponent<Text>()->SetText("1250");
    SceneObject& gems = place("UI/Shared/Counter", top);
    gems.Find("Value")->GetComponent<Text>()->SetText("85");
    gems.Find("Icon")->GetComponent<Image>()->SetSprite(nullptr);
    SceneObject& stickBase = t.MakeImage(canvas, "StickBase", {0, 400}, {300, 300});
    // Both anchors at (0.5, 0) tie the stick to the bottom centre, whatever the screen's height.
    stickBase.GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});

    SceneObject& window = place("UI/Shared/WindowFrame", canvas);
    window.Find("Panel/Title")->GetComponent<Text>()->SetText("Level Complete");
    SceneObject& content = *window.Find("Panel/Content");
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(36);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // The order of the children matters to the caller: body, bar, rewards, then the four buttons,
    // which makes the gold button child 4 of the content.
    SceneObject& body = place("UI/Shared/LabelBody", content);
    body.GetComponent<RectTransform>()->SetSizeDelta({860, 170});
    body.GetComponent<Text>()->SetText(
        "You burned out <color=#8CF23C>3 hives</color> and found <color=#FFC933>1250 coins</color>. The "
        "colony "
        "is safe for now.");
    SceneObject& bar = place("UI/Shared/Bar", content);
    bar.Find("Value")->GetComponent<Text>()->SetText("Level 7");
    SceneObject& row = t.MakeRect(content, "Rewards", {0, 0}, {860, 100});
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.SetSpacing(40);
    h.SetChildAlignment(TextAnchor::MiddleCenter);
    place("UI/Shared/Counter", row).Find("Value")->GetComponent<Text>()->SetText("+120");
    place("UI/Shared/Counter", row).Find("Value")->GetComponent<Text>()->SetText("+5");
    place("UI/Shared/Counter", row).Find("Value")->GetComponent<Text>()->SetText("+40");
    struct Kind {
        const char* path;
        const char* caption;
    };
    for (Kind k : {Kind{"UI/Shared/ButtonGreen", "Continue"}, Kind{"UI/Shared/ButtonGold", "Upgrade"},
                   Kind{"UI/Shared/ButtonRed", "Leave"}, Kind{"UI/Shared/ButtonSlate", "Settings"}}) {
        SceneObject& b = place(k.path, content);
        b.GetComponent<RectTransform>()->SetSizeDelta({620, 150});
        b.Find("Face/Label")->GetComponent<Text>()->SetText(k.caption);
    }
    return window;
}

TEST_F(DrawingTest, SharedTemplatesScreenshots) {
    const char* dir = std::getenv("HF_UI_SHOTS");
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto gl = Context(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        SceneObject& canvas = MakeCanvas();
        auto place = [this](const std::string& p, SceneObject& parent) -> SceneObject& {
            return Place(p, parent);
        };
        SceneObject& window = BuildGallery(*this, canvas, place);
        // The icons of the other counters.
        auto counters = canvas.GetComponentsInChildren<HorizontalLayoutGroup>();
        (void)counters;
        auto icons = window.GetComponentsInChildren<Image>();
        int counterIndex = 0;
        // Only the window's icons are visited, so the reward counters cycle through coin, gem and
        // experience. The top bar lies outside the window; its second counter, whose sprite the
        // gallery cleared, gets its gem below.
        for (auto* img : icons)
            if (img->Object().Name() == "Icon") {
                const char* sprites[] = {"Sprites/UI/Coin", "Sprites/UI/Gem", "Sprites/UI/Experience"};
                img->SetSprite(_store->Load<Sprite>(sprites[counterIndex++ % 3]));
            }
        canvas.Find("TopBar")->Child(1).Find("Icon")->GetComponent<Image>()->SetSprite(
            _store->Load<Sprite>("Sprites/UI/Gem"));
        canvas.Find("StickBase")
            ->GetComponent<Image>()
            ->SetSprite(_store->Load<Sprite>("Sprites/UI/StickBase"));
        // Hold the gold button down to show the sunk face.
        Step(30);
        EXPECT_TRUE(window.GetComponent<WindowFrame>()->IsShown());
        Vec3 corners[4];
        window.Find("Panel/Content")->Child(4).GetComponent<RectTransform>()->WorldCorners(corners);
        // Corners 0 and 2 are opposite, so their mean is the button's centre. They are read after
        // the steps above, once layout has placed the column.
        Vec2 gold = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
        Touch(0, gold, TouchPhase::Began);
        Step();
        gl->Clear(0.40f, 0.46f, 0.55f);  // the colony base's ground, where a level would be
        Ui().Draw({w, h});
        if (dir)
            gl->SavePng(std::filesystem::path(dir) /
                        ("shared_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        auto px = gl->ReadPixels();
        // The panel's navy shows at the centre of the screen.
        ScreenMetrics m = ScreenMetrics::ForWindow(w, h);
        // 480 units left of the centre keeps clear of the content. At 540x1180 that is unit 60 of
        // 1080, or pixel 30, at half height, where it makes no difference which way y runs.
        Vec2 centre = m.UnitsToPixels(Ui().ScreenUnits() * 0.5f + Vec2(-480, 0));
        auto p = PixelAt(px, w, static_cast<int>(centre.x), static_cast<int>(centre.y));
        // The bare clear colour has red 102 and green 117, so it would fail both limits.
        EXPECT_LT(p[0], 60);
        EXPECT_LT(p[1], 70);
        EXPECT_GT(p[2], p[0]);
        // The held finger is let go and the canvas destroyed before the next size, so nothing of
        // this round is left on the next screen.
        Touch(0, gold, TouchPhase::Cancelled);
        canvas.Destroy();
        Step();
    }
}

// The game's whole-asset check covers every file; here, every shared template and its sprites load.
TEST_F(DrawingTest, EverySharedTemplateLoads) {
    // A template that throws is reported with its path, and the loop goes on to the rest.
    for (auto& path : _store->ListFolder("UI/Shared", ".json"))
        EXPECT_NO_THROW(_store->LoadTemplate(path)) << path;
}

}  // namespace
}  // namespace hf::test
