/*
 * Turns UTF-8 text into placed glyphs in two steps. ParseMarkup decodes the text and gives each
 * character its colour, then LayoutText splits the characters into lines, measures them with the
 * font's advances and places them in the rectangle. The lines are index ranges into the character
 * list, so no text is copied while breaking.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/Font.h"

namespace hf {

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // extra bytes. E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips one byte only, so a good character after a broken lead survives: C3 followed
            // by "A" gives U+FFFD and "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The reverse of DecodeUtf8 for one code point: 0xE9 becomes C3 A9. The value is not checked, so
// the caller must pass a valid one.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Drops continuation bytes until it has removed a byte that is not one. An accent stored as its
// own code point therefore takes a separate call.
void PopUtf8(std::string& text) {
    while (!text.empty()) {
        auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}

namespace {
// Turns the exception into false, so ParseMarkup can keep a tag with a bad colour as plain text.
bool ParseHexColor(std::string_view hex, Color& out) {
    try {
        out = Color::FromHex(hex);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, Color base, bool richText) {
    std::vector<StyledChar> out;
    // The base colour stays at the bottom and is never popped, so back() is always valid; a
    // surplus closing tag is shown as text.
    std::vector<Color> stack{base};
    auto emit = [&](std::string_view part) {
        for (uint32_t cp : DecodeUtf8(part)) out.push_back({cp, stack.back()});
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0) {
                    std::string_view value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    if (ParseHexColor(value, c)) {
                        // Fading the whole label fades coloured parts too: a tag alpha of 1 under
                        // a base alpha of 0.5 gives 0.5. Nested tags multiply by the base, not by
                        // the colour around them.
                        c.a *= base.a;
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // The search starts after i because text[i] may itself be a "<" that opened no valid tag;
        // finding it again would never advance.
        size_t next = richText ? text.find('<', i + 1) : std::string_view::npos;
        if (next == std::string_view::npos) next = text.size();
        emit(text.substr(i, next - i));
        i = next;
    }
    return out;
}

TextLayoutResult LayoutText(Font& font, const std::vector<StyledChar>& chars, const UiRect& rect,
                            const TextSettings& s) {
    TextLayoutResult r;
    float size = s.fontSize;
    r.lineHeight = font.LineHeight() * size * s.lineSpacing;
    float maxWidth = rect.Width();
    auto advance = [&](uint32_t cp) { return font.Advance(cp) * size; };

    // Break into lines of character ranges.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t lineStart = 0, lastSpace = std::string::npos;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        uint32_t cp = chars[i].codepoint;
        if (cp == '\n') {
            lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float a = advance(cp);
        // A space never starts a new line, so it may hang over the edge. The check on i keeps at
        // least one character on each line, even in a rectangle narrower than it.
        if (s.wrap && cp != ' ' && width + a > maxWidth + 0.01f && i > lineStart) {
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                width = 0;
                // The characters after the space move to the new line and are measured again. With
                // advances of 10 and a width of 50, "aa bbb" breaks at the last b: the first line
                // is 20 wide, and the second restarts at 20 and ends at 30.
                for (size_t k = lineStart; k < i; ++k) width += advance(chars[k].codepoint);
            } else {
                lines.push_back({lineStart, i, width});
                lineStart = i;
                width = 0;
            }
            lastSpace = std::string::npos;
        }
        if (cp == ' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += a;
    }
    // Added even when empty, so empty text still has the height of one line.
    lines.push_back({lineStart, chars.size(), width});
    // Trailing spaces do not count towards alignment.
    for (auto& l : lines)
        while (l.end > l.begin && chars[l.end - 1].codepoint == ' ') {
            --l.end;
            l.width -= advance(' ');
        }

    Vec2 align = AnchorFraction(s.alignment);
    float blockHeight = r.lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out by the anchor: a block of 40 in a height of 100, centred,
    // starts 30 below the top. A block that is too tall gives a negative share and sticks out
    // equally at both ends.
    float top = rect.max.y - (rect.Height() - blockHeight) * (1 - align.y);
    // The baseline sits at the ascender below the line's top, centred in the line's spacing.
    float ascent = size * (font.Ascender() +
                           (font.LineHeight() * s.lineSpacing - (font.Ascender() - font.Descender())) * 0.5f);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = rect.min.x + (maxWidth - l.width) * align.x;
        float baseline = top - static_cast<float>(li) * r.lineHeight - ascent;
        for (size_t i = l.begin; i < l.end; ++i) {
            r.glyphs.push_back({chars[i].codepoint, chars[i].color, {x, baseline}});
            x += advance(chars[i].codepoint);
        }
        r.lineWidths.push_back(l.width);
        r.size.x = std::max(r.size.x, l.width);
    }
    r.size.y = blockHeight;
    return r;
}

}  // namespace hf
