#pragma once
// Laying out text in units: UTF-8, colour markup, wrapping and alignment, without any pixels.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace hf {

class Font;

/// One character with its colour, from markup.
struct StyledChar {
    uint32_t codepoint;
    Color color;
};

/// Decodes UTF-8; a broken sequence becomes U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, uint32_t codepoint);
/// Removes the last character of UTF-8 text.
void PopUtf8(std::string& text);
/// Reads `<color=#RRGGBB>...</color>` (also `#RRGGBBAA`, and nested); other text, broken tags included,
/// stays as written.
std::vector<StyledChar> ParseMarkup(std::string_view text, Color base, bool richText = true);

struct TextSettings {
    float fontSize = 48;
    float lineSpacing = 1;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

/// A laid-out glyph: its pen position on the baseline in the rectangle's space (y up).
struct PlacedGlyph {
    uint32_t codepoint;
    Color color;
    Vec2 pen;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float lineHeight = 0;
    /// The widest line and the height of all lines.
    Vec2 size{0};
};

/// Lays out `chars` in `rect`: lines break at spaces when wrapping (a word longer than the line breaks
/// where it must) and at line feeds; each line is aligned across, the block up and down.
TextLayoutResult LayoutText(Font& font, const std::vector<StyledChar>& chars, const UiRect& rect,
                            const TextSettings& settings);

}  // namespace hf
