#pragma once
// Fonts: glyph measures for laying out text in units, and glyph pictures at a size in pixels.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hf {

/// A grey coverage picture of one glyph, with its offset from the pen in pixels (y up to the top row).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;  // rows from the top
};

/// One font file. Measures are fractions of the font size, so that layout does not depend on pixels.
class Font {
public:
    /// Throws when the file cannot be read as a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Advance of a character per unit of font size.
    float Advance(uint32_t codepoint);
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineHeight() const { return _lineHeight; }
    bool HasGlyph(uint32_t codepoint) const;
    /// The glyph at `pixelSize`, its border widened by `outlinePixels` when above zero.
    GlyphBitmap Rasterise(uint32_t codepoint, int pixelSize, int outlinePixels);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f;
    std::map<uint32_t, float> _advances;
};

/// The fonts by name ("Play-Bold"), read from the first folder that has them.
class FontLibrary {
public:
    /// The folders searched: the `fonts` folder beside the executable first.
    FontLibrary();
    void AddFolder(std::filesystem::path folder) { _folders.push_back(std::move(folder)); }
    /// Throws when no folder has the font.
    Font& Get(const std::string& name);

private:
    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::unique_ptr<Font>> _fonts;
};

}  // namespace hf
