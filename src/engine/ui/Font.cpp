/*
 * Reads font files with FreeType and hands out measures as fractions of the font size and glyph
 * pictures in pixels. A Font keeps one FreeType face, whose pixel size and glyph slot are shared
 * working state that Advance() and Rasterise() overwrite as they go. FontLibrary loads each font
 * on first use and keeps it, so the references it returns stay valid as long as the library lives.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_filesystem.h>

#include <SDL2/SDL_stdinc.h>
#include <ft2build.h>
#include <algorithm>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Error.h"

namespace hf {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    int pixelSize = 0;
};

Font::Font(const std::filesystem::path& file) : _impl(std::make_unique<Impl>()) {
    // FreeType calls return zero on success, so a true result here means failure.
    if (FT_Init_FreeType(&_impl->library)) throw InvalidOperationError("the font library did not start");
    if (FT_New_Face(_impl->library, file.string().c_str(), 0, &_impl->face)) {
        // The destructor does not run when a constructor throws, so the library is closed here.
        FT_Done_FreeType(_impl->library);
        _impl->library = nullptr;
        throw InvalidOperationError("not a readable font: " + file.string());
    }
    FT_Stroker_New(_impl->library, &_impl->stroker);
    // With 1000 design units to the em, a height of 1200 becomes 1.2, or 60 units of line at font
    // size 50.
    float em = static_cast<float>(_impl->face->units_per_EM);
    _ascender = static_cast<float>(_impl->face->ascender) / em;
    _descender = static_cast<float>(_impl->face->descender) / em;
    _lineHeight = static_cast<float>(_impl->face->height) / em;
}

// The library goes last, because closing it also frees the faces opened from it.
Font::~Font() {
    if (_impl->stroker) FT_Stroker_Done(_impl->stroker);
    if (_impl->face) FT_Done_Face(_impl->face);
    if (_impl->library) FT_Done_FreeType(_impl->library);
}

bool Font::HasGlyph(uint32_t codepoint) const {
    return FT_Get_Char_Index(_impl->face, codepoint) != 0;
}

// The result is cached, including the fallback of 0.5 for a character that fails to load.
float Font::Advance(uint32_t codepoint) {
    if (auto it = _advances.find(codepoint); it != _advances.end()) return it->second;
    float advance = 0.5f;
    // Unscaled outlines keep the measure the same at every resolution.
    if (!FT_Load_Char(_impl->face, codepoint, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
        advance =
            static_cast<float>(_impl->face->glyph->advance.x) / static_cast<float>(_impl->face->units_per_EM);
    _advances[codepoint] = advance;
    return advance;
}

// On failure the picture comes back empty, with zero width and height. A space gives an empty
// picture too.
GlyphBitmap Font::Rasterise(uint32_t codepoint, int pixelSize, int outlinePixels) {
    GlyphBitmap out;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (_impl->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(_impl->face, 0, static_cast<FT_UInt>(pixelSize));
        _impl->pixelSize = pixelSize;
    }
    // Embedded bitmaps are refused because the stroker needs an outline to widen.
    if (FT_Load_Char(_impl->face, codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return out;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_impl->face->glyph, &glyph)) return out;
    if (outlinePixels > 0) {
        // The radius is in 64ths of a pixel, so an outline of 3 is passed as 192.
        FT_Stroker_Set(_impl->stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, _impl->stroker, 0, 1);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& b = bg->bitmap;
        out.width = static_cast<int>(b.width);
        out.height = static_cast<int>(b.rows);
        out.left = bg->left;
        out.top = bg->top;
        out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        // Rows are read by the bitmap's pitch, which may differ from its width, and packed without
        // gaps.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                             static_cast<size_t>(x)] = b.buffer[y * b.pitch + x];
    }
    FT_Done_Glyph(glyph);
    return out;
}

FontLibrary::FontLibrary() {
    if (char* base = SDL_GetBasePath()) {
        _folders.emplace_back(std::filesystem::path(base) / "fonts");
        SDL_free(base);
    }
}

// A name is the stem of a file directly inside a folder, so one with a slash or two dots is
// refused.
Font& FontLibrary::Get(const std::string& name) {
    if (auto it = _fonts.find(name); it != _fonts.end()) return *it->second;
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw ArgumentError("font");
    for (auto& folder : _folders) {
        auto file = folder / (name + ".ttf");
        if (std::filesystem::exists(file)) {
            // The font is built before the map entry is made, so a file that fails to load leaves
            // no null entry for the next lookup.
            auto& f = _fonts[name] = std::make_unique<Font>(file);
            return *f;
        }
    }
    throw InvalidOperationError("font " + name + " not found beside the program");
}

}  // namespace hf
