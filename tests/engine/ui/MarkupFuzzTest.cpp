// Any text through the colour markup and the layout: broken tags, broken UTF-8, odd rectangles and sizes
// never crash, and every laid-out glyph stands at a finite place. `HF_FUZZ_SECONDS` makes it a long hunt.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/Mutator.h"

namespace hf::test {
namespace {

class MarkupFuzz : public UiTest {};

TEST_F(MarkupFuzz, AnyTextParsesAndLaysOut) {
    // Whole texts to start from, then fragments for the mutations. The byte fragments are a valid
    // four-byte character, a surrogate half, a code point beyond U+10FFFF and an overlong zero.
    Mutator mutator(
        {"<color=#FF0000>Damage</color> +15%", "<color=#00FF00AA>a <color=#0000FF>b</color> c</color>\nnext",
         "Kill <color=\"#FFCC00\">12</color> spiders", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC 100", "a < b > c"},
        {"<color=", "</color>", "<color=#", "#FFFFFF>", "#12345678>", ">", "<", "\"", "\n", " ",
         "\xF0\x9F\x92\xA5", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\x80", "\t", "\r\n"});
    Font& font = Ui().Fonts().Get("Play-Bold");
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(-50.f, 1200.f);
    auto deadline = FuzzDeadline(2);
    int runs = 0;
    // The sizes come from a fixed seed, but the loop runs by the clock, so the number of runs
    // differs between machines.
    for (; std::chrono::steady_clock::now() < deadline; ++runs) {
        std::string text = mutator.Next();
        bool rich = runs % 5 != 0;
        std::vector<StyledChar> chars = ParseMarkup(text, Color{1, 1, 1, 1}, rich);
        // A character takes at least one byte of input, and broken bytes may not yield more
        // characters than there are bytes.
        ASSERT_LE(chars.size(), text.size()) << text;
        TextSettings settings;
        settings.fontSize = std::max(0.f, size(random) / 10);
        settings.lineSpacing = size(random) / 400;
        settings.wrap = runs % 3 != 0;
        settings.alignment = static_cast<TextAnchor>(runs % 9);
        // Sizes go down to -50, so a rectangle may be turned inside out; the font size is held at
        // 0 or above.
        UiRect rect{{0, 0}, {size(random), size(random)}};
        TextLayoutResult layout = LayoutText(font, chars, rect, settings);
        ASSERT_LE(layout.glyphs.size(), chars.size()) << text;
        for (const PlacedGlyph& g : layout.glyphs)
            ASSERT_TRUE(std::isfinite(g.pen.x) && std::isfinite(g.pen.y)) << text;
        if (runs % 50 == 0) mutator.Keep(text);
    }
    // Fails if the time ran out before the loop had tried much.
    EXPECT_GT(runs, 100);
}

}  // namespace
}  // namespace hf::test
