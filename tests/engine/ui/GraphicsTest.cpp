/*
 * Checks the UI's drawing with worked numbers: coloured text turned into styled characters, lines
 * broken and aligned in a rectangle, sprites cut into quads, and sizes read from SVG. Text takes
 * two steps, ParseMarkup and then LayoutText, and the expected values come from the font's own
 * metrics rather than from fixed widths. The image tests call static geometry functions and need
 * no scene; the auto size test builds a canvas and a Text component.
 */
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFixture.h"

namespace hf::test {
namespace {

TEST(TextMarkupTest, ColourTagsUtf8AndBrokenInput) {
    Color white{1, 1, 1, 1};
    Color red = Color::FromHex("#FF0000"), green = Color::FromHex("#00FF00");
    struct Case {
        const char* text;
        std::u32string chars;
        std::vector<Color> colors;
    };
    // The expected colours run parallel to the expected characters. A closing tag returns to the
    // colour around it, not to the base colour: in the nested case the last r is red again.
    const Case cases[] = {
        {"ab", U"ab", {white, white}},
        {"a<color=#FF0000>b</color>c", U"abc", {white, red, white}},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>", U"rgr", {red, green, red}},
        {"<color=\"#00FF00\">g</color>", U"g", {green}},
        {"<b>x</c>", U"<b>x</c>", std::vector<Color>(8, white)},             // the game's tags are its own
        {"<color=nope>x", U"<color=nope>x", std::vector<Color>(13, white)},  // a broken tag stays as text
        {"x</color>", U"x</color>", std::vector<Color>(9, white)},
        {"a < b", U"a < b", std::vector<Color>(5, white)},
        {"\xC3\xA9\xE2\x82\xAC", U"\u00E9\u20AC", {white, white}},
        {"\xC3", U"\uFFFD", {white}},
        {"\xFF"
         "a",
         U"\uFFFDa",
         {white, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = ParseMarkup(c.text, white);
        // Stops here on a wrong length, as the loop indexes both expected lists by the output's
        // size.
        ASSERT_EQ(out.size(), c.chars.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].codepoint, static_cast<uint32_t>(c.chars[i]));
            EXPECT_EQ(out[i].color, c.colors[i]);
        }
    }
    // The euro sign takes three bytes; dropping just the last one would leave a broken sequence
    // behind the a.
    std::string s = "a\xE2\x82\xAC";
    PopUtf8(s);
    EXPECT_EQ(s, "a");
}

class TextLayoutTest : public UiTest {
protected:
    Font& Play() { return Ui().Fonts().Get("Play-Bold"); }
    std::vector<StyledChar> Chars(const std::string& s) { return ParseMarkup(s, {1, 1, 1, 1}); }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    Font& f = Play();
    float size = 50;
    float word = (f.Advance('a') * 4) * size;  // "aaaa"
    // Room for two and a half words: 8 letters and a space fit, 12 letters and two spaces do not.
    UiRect rect{{0, 0}, {word * 2.5f, 1000}};
    TextSettings s{size, 1, true, TextAnchor::UpperLeft};
    auto r = LayoutText(f, Chars("aaaa aaaa aaaa"), rect, s);
    ASSERT_EQ(r.lineWidths.size(), 2u);  // two words fit a line, the third goes below
    EXPECT_NEAR(r.lineWidths[0], word * 2 + f.Advance(' ') * size, 1e-3f);
    // Indices 0 to 8 are the first line's four letters, space and four letters, so 9 starts the
    // second line.
    EXPECT_NEAR(r.glyphs[9].pen.x, 0, 1e-3f);
    EXPECT_NEAR(r.glyphs[9].pen.y, r.glyphs[0].pen.y - r.lineHeight, 1e-3f);
    // Twelve letters without a space are 3 words wide against 2.5, so the word itself is cut and
    // takes two lines.
    auto longWord = LayoutText(f, Chars("aaaaaaaaaaaa"), rect, s);
    EXPECT_EQ(longWord.lineWidths.size(), 2u);
    auto forced = LayoutText(f, Chars("a\nb\n\nc"), rect, s);
    EXPECT_EQ(forced.lineWidths.size(), 4u);
    s.wrap = false;
    EXPECT_EQ(LayoutText(f, Chars("aaaa aaaa aaaa"), rect, s).lineWidths.size(), 1u);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock) {
    Font& f = Play();
    UiRect rect{{-500, -200}, {500, 200}};
    struct Case {
        TextAnchor anchor;
        float left;  // x of the first pen, from the rectangle's left
        float top;   // of the block, below the rectangle's top
    };
    float size = 40;
    float w = f.Advance('H') * size * 2;
    float h = f.LineHeight() * size;
    // The offsets are the space left over, 1000 - w across and 400 - h down: halved for the
    // middle, whole for the far edge.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (1000 - w) / 2, (400 - h) / 2},
        {TextAnchor::LowerRight, 1000 - w, 400 - h},
    };
    for (const Case& c : cases) {
        auto r = LayoutText(f, Chars("HH"), rect, {size, 1, true, c.anchor});
        EXPECT_NEAR(r.glyphs[0].pen.x - rect.min.x, c.left, 1e-3f);
        // From the top of the line down to the baseline: the ascender plus half of what the line
        // height has beyond the glyphs' extent. With an ascender of 0.9, a descender of -0.2 and a
        // line height of 1.2 that is 0.9 + 0.05, or 38 units at size 40.
        float ascent = size * (f.Ascender() + (f.LineHeight() - (f.Ascender() - f.Descender())) * 0.5f);
        EXPECT_NEAR(rect.max.y - (r.glyphs[0].pen.y + ascent), c.top, 1e-3f);
    }
}

TEST_F(TextLayoutTest, AutoSizeShrinksToFitButNotBelowItsMinimum) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeRect(canvas, "Label", {0, 0}, {300, 60});
    auto& t = o.AddComponent<Text>();
    t.SetAutoSize(true);
    t.SetWrap(false);
    t.SetText("12");
    t.Layout();
    EXPECT_LE(t.LaidOutSize(), 60 / Play().LineHeight());
    EXPECT_GE(t.LaidOutSize(), 34);
    t.SetText("a very long line that cannot fit");
    t.Layout();
    EXPECT_EQ(t.LaidOutSize(), 34);
}

TEST(ImageGeometryTest, NineSliceKeepsItsCorners) {
    UiRect rect{{0, 0}, {300, 200}};
    // The border runs left, bottom, right, top, and the quads go row by row from the bottom left,
    // so 4 is the centre and 8 the top right. Corner 0 of a quad has its lowest x and y, corner 2
    // its highest.
    auto quads = Image::SlicedGeometry(rect, {100, 100}, {20, 10, 30, 40});
    ASSERT_EQ(quads.size(), 9u);
    // Bottom left corner: 20 x 10 units on the first fifth and tenth of the sprite.
    EXPECT_EQ(quads[0].position[0], Vec2(0, 0));
    EXPECT_EQ(quads[0].position[2], Vec2(20, 10));
    EXPECT_EQ(quads[0].uv[2], Vec2(0.2f, 0.1f));
    // Top right corner.
    EXPECT_EQ(quads[8].position[0], Vec2(270, 160));
    EXPECT_EQ(quads[8].position[2], Vec2(300, 200));
    EXPECT_EQ(quads[8].uv[0], Vec2(0.7f, 0.6f));
    // The centre stretches.
    EXPECT_EQ(quads[4].position[0], Vec2(20, 10));
    EXPECT_EQ(quads[4].position[2], Vec2(270, 160));
    // Smaller than its corners: they shrink evenly and the middle vanishes.
    auto small = Image::SlicedGeometry({{0, 0}, {25, 200}}, {100, 100}, {20, 10, 30, 40});
    // Borders of 20 + 30 do not fit in 25, so both are halved to 10 and 15. The middle column has
    // no width and is left out: 2 columns by 3 rows make 6 quads.
    EXPECT_EQ(small.size(), 6u);
    EXPECT_NEAR(small[0].position[2].x, 10, 1e-4f);
}

TEST(ImageGeometryTest, LinearFillsFromEitherEnd) {
    UiRect rect{{0, 0}, {200, 100}};
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vec2 p0, p1, uv0, uv1;
    };
    // Origin 0 fills from the left or bottom, 1 from the right or top. The sprite is cropped, not
    // squeezed: a quarter from the right covers x 150 to 200 and u 0.75 to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 0}, {50, 100}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {150, 0}, {200, 100}, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, 0, 0.5f, {0, 0}, {200, 50}, {0, 0}, {1, 0.5f}},
        {FillMethod::Vertical, 1, 0.5f, {0, 50}, {200, 100}, {0, 0.5f}, {1, 1}},
    };
    for (const Case& c : cases) {
        auto q = Image::FilledGeometry(rect, c.method, c.amount, c.origin, true);
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0].position[0], c.p0);
        EXPECT_EQ(q[0].position[2], c.p1);
        EXPECT_EQ(q[0].uv[0], c.uv0);
        EXPECT_EQ(q[0].uv[2], c.uv1);
    }
    EXPECT_TRUE(Image::FilledGeometry(rect, FillMethod::Horizontal, 0, 0, true).empty());
}

TEST(ImageGeometryTest, RadialFillSweepsClockwiseFromItsOrigin) {
    UiRect rect{{-50, -50}, {50, 50}};
    // Adds up the triangle of corners 0, 1 and 2 of each quad, whatever its winding. The totals
    // below match only if the fill is made of triangles whose fourth corner adds nothing.
    auto area = [](const std::vector<UiQuad>& quads) {
        float a = 0;
        for (auto& q : quads) {
            Vec2 e1 = q.position[1] - q.position[0], e2 = q.position[2] - q.position[0];
            a += std::fabs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
        }
        return a;
    };
    EXPECT_NEAR(area(Image::FilledGeometry(rect, FillMethod::Radial360, 1, 0, true)), 10000, 1e-1f);
    EXPECT_NEAR(area(Image::FilledGeometry(rect, FillMethod::Radial360, 0.5f, 0, true)), 5000, 1e-1f);
    // An eighth of a turn in a 100 x 100 square is a triangle of 50 x 50 / 2 = 1250.
    EXPECT_NEAR(area(Image::FilledGeometry(rect, FillMethod::Radial360, 0.125f, 0, true)), 1250, 1e-1f);
    // A quarter from the bottom, clockwise, covers the lower left: its points have x <= 0.
    for (auto& q : Image::FilledGeometry(rect, FillMethod::Radial360, 0.25f, 0, true))
        for (auto& p : q.position) EXPECT_LE(p.x, 1e-3f);
    for (auto& q : Image::FilledGeometry(rect, FillMethod::Radial360, 0.25f, 0, false))
        for (auto& p : q.position) EXPECT_GE(p.x, -1e-3f);
}

TEST(SpriteTest, ReadsSizeAndSliceFromTheSvg) {
    auto s = Sprite::FromSvg(
        "Sprites/UI/Panel",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" data-slice="40 30 40 30"></svg>)");
    EXPECT_EQ(s->Size(), Vec2(120, 80));
    EXPECT_EQ(s->Border(), Vec4(40, 30, 40, 30));
    auto box = Sprite::FromSvg("Sprites/UI/Icon", R"(<svg viewBox="0 0 64 32"/>)");
    EXPECT_EQ(box->Size(), Vec2(64, 32));
    EXPECT_FALSE(box->HasBorder());
    // A wrong root element, a width that is no number, no size at all, and slices of 8 + 8 on a
    // sprite of 10 must throw.
    for (const char* bad : {"<html/>", R"(<svg width="a" height="2"/>)", "<svg/>",
                            R"(<svg width="10" height="10" data-slice="8 0 8 0"/>)"})
        EXPECT_THROW(Sprite::FromSvg("x", bad), std::exception) << bad;
}

}  // namespace
}  // namespace hf::test
