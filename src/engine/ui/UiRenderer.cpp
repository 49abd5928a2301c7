/*
 * Turns a canvas's list of graphics into textured quads and draws them with OpenGL ES 3 in as few
 * calls as the order allows. Sprites and glyphs are rasterised on first use into one array
 * texture, the atlas, and looked up there by object and pixel size afterwards. A frame runs as
 * Begin, DrawCanvas for one canvas after another, then End; quads pile up in a shared batch that
 * goes out when effect, clip or projection changes, and at End. When the atlas fills up, the
 * graphic is skipped for the moment and the next Begin empties the atlas.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <regex>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hf {

namespace {

// An RGBA page takes 2048 * 2048 * 4 bytes, which is 16 MiB, so six pages come to 96 MiB. OpenGL
// ES 3.0 guarantees textures of this side length.
constexpr int PageSize = 2048;
constexpr int MaxPages = 6;
// Pages the atlas starts with: what a level's interface fills, made before the first frame is drawn.
constexpr int FirstPages = 3;
constexpr int MaxRaster = 2048;
// Quads share one pattern of 16-bit indices: as many as it can reach.
constexpr size_t QuadsPerCall = 16384;

// Positions arrive in world space, because the object's matrix is applied on the CPU; that lets
// quads of different objects share a draw call. The version directive has to be the very first
// text of the source, hence no line break after the opening bracket.
const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec3 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// `uEffect` is the integer value of the material's effect as `Use` passes it, so the enumeration
// and these branches must agree; a number without a branch draws the plain tinted texture. Alpha
// is left alone by the effects. In the third, with x = 0.5 and y = 0.25, a tone of 0.5 is fully
// lit and a tone of 0.75 not at all; the lower limit of 0.001 keeps the two edges of smoothstep
// apart.
const char* FragmentShader = R"(#version 300 es
precision mediump float;
precision mediump sampler2DArray;
in vec3 vUv;
in vec4 vColor;
uniform sampler2DArray uTexture;
uniform int uEffect;
uniform vec4 uParams;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uEffect == 1) {
        float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = mix(c.rgb, vec3(grey), uParams.x);
    } else if (uEffect == 2) {
        c.rgb *= uParams.x;
    } else if (uEffect == 3) {
        // A bright band that runs through the picture's tones: the tones near the value light up.
        float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        float band = 1.0 - smoothstep(0.0, max(uParams.y, 0.001), abs(grey - uParams.x));
        c.rgb = mix(c.rgb, min(c.rgb * 1.5 + vec3(0.25), vec3(1.0)), band);
    }
    fragColor = c;
}
)";

/// A corner of a quad; its texture coordinate's third value is the atlas page.
struct Vertex {
    Vec3 position;
    Vec3 uv;
    // Sent as normalised bytes, so 255 reaches the shader as 1.0.
    uint8_t color[4];
};

// Where a picture lies in the atlas, in pixels and without its padding. A width of 0 marks a glyph
// with nothing to draw.
struct AtlasEntry {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    // Glyphs: offset from the pen in pixels.
    int left = 0, top = 0;
};

/// Shelves of rectangles on a square page.
struct AtlasPage {
    // Only the shelf being filled is tracked: its top edge, the height of its tallest rectangle so
    // far and the next free x.
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
};

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

uint8_t ToByte(float v) {
    // Clamped before the conversion, since colours may leave 0 to 1 after tinting; 0.5 gives 127.5
    // and rounds to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f));
}

/// Raster sizes in steps of about 6 %, so that a scaling animation does not rasterise every frame.
int Bucket(float pixels) {
    // At least 1, so that a graphic scaled down to nothing still asks for a valid picture size.
    int p = std::clamp(static_cast<int>(std::ceil(pixels)), 1, MaxRaster);
    if (p <= 32) return p;
    // The step is a sixteenth of the power of two below the size: 101 has 64 below it, so the step
    // is 4 and the result 104; 1000 has 512 below it, so the step is 32 and the result 1024.
    int step = 1 << std::max(0, static_cast<int>(std::log2(static_cast<float>(p))) - 4);
    return std::min(MaxRaster, (p + step - 1) / step * step);
}

/// The SVG with its root sized to `w` x `h` pixels, its picture scaled to fill them on both axes.
std::string SizedSvg(const Sprite& sprite, int w, int h) {
    const std::string& svg = sprite.Svg();
    size_t open = svg.find("<svg");
    size_t close = svg.find('>', open);
    // The tag is cut without its closing bracket, which the format string at the end puts back.
    std::string tag = svg.substr(open, close - open);
    Vec4 box{0, 0, sprite.Size().x, sprite.Size().y};
    static const std::regex viewBox(R"re(\sviewBox\s*=\s*"([^"]*)")re");
    std::smatch m;
    if (std::regex_search(tag, m, viewBox)) {
        std::istringstream in(m[1].str());
        Vec4 b;
        // The sprite's own size stands in unless four numbers could be read.
        if (in >> b.x >> b.y >> b.z >> b.w) box = b;
    }
    // The old attributes have to go, as the new root gets its own and a repeated attribute is not
    // valid XML. The leading whitespace in the pattern keeps names such as stroke-width from
    // matching.
    static const std::regex sizes(R"(\s(width|height|viewBox)\s*=\s*"[^"]*")");
    tag = std::regex_replace(tag, sizes, "");
    // A root that closes itself has no content; its slash is dropped because the result always
    // gets a separate end tag.
    bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    size_t end = svg.rfind("</svg>");
    std::string inner =
        selfClosing || end == std::string::npos || end < close ? "" : svg.substr(close + 1, end - close - 1);
    // The translation acts first, then the scale. With a box of 10 20 100 50 and a target of 200 x
    // 200, the scale is 2 by 4, and the box's far corner (110, 70) moves to (100, 50) and lands on
    // (200, 200).
    return fmt::format(
        R"re({} width="{}" height="{}" viewBox="0 0 {} {}"><g transform="scale({} {}) translate({} {})">{}</g></svg>)re",
        tag, w, h, w, h, static_cast<float>(w) / box.z, static_cast<float>(h) / box.w, -box.x, -box.y, inner);
}

}  // namespace

// All GL state and the batch under construction, kept out of the header so that its users need no
// GL headers.
struct UiRenderer::Impl {
    UiModule& ui;
    SDL_GLContext context = nullptr;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint uProjection = -1, uTexture = -1, uEffect = -1, uParams = -1;
    // The pages are the layers of one array texture, so that a batch can draw from all of them at once.
    GLuint atlas = 0;
    // Layers the texture has, which may be more than the pages in use; `AddPage` keeps `pages`
    // from outgrowing it.
    int atlasLayers = 0;
    std::vector<AtlasPage> pages;
    // Keyed by kind, object address and raster size. The map keeps its elements in place when it
    // grows, so the pointers handed out last until `Begin` clears it.
    std::unordered_map<std::string, AtlasEntry> entries;
    bool resetAtlas = false;
    UiDrawTarget target;
    Vec4 viewport{0};
    float ppu = 1;  // pixels per screen unit
    Mat4 projection{1};
    bool screenSpace = true;
    int drawCalls = 0;

    // The batch being built; it runs on across canvases drawn with the same projection.
    std::vector<Vertex> vertices;
    // Effect, parameters and clip hold for all the queued vertices, so they may change only after
    // a flush.
    int batchEffect = 0;
    Vec4 batchParams{1};
    bool batchClipped = false;
    UiRect batchClip;

    explicit Impl(UiModule& module) : ui(module) {}

    static GLuint Compile(GLenum kind, const char* source) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024];
            glGetShaderInfoLog(s, sizeof(log), nullptr, log);
            // The failure is logged and the shader returned all the same; the caller gets no other
            // sign of it.
            Log::Error("interface shader: {}", log);
        }
        return s;
    }

    void Init() {
        // Needs a current context, which is remembered so that `Release` can tell whether the
        // names are still its own.
        context = SDL_GL_GetCurrentContext();
        program = glCreateProgram();
        GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader), fs = Compile(GL_FRAGMENT_SHADER, FragmentShader);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // A shader attached to a program is only marked here and goes away with the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        uProjection = glGetUniformLocation(program, "uProjection");
        uTexture = glGetUniformLocation(program, "uTexture");
        uEffect = glGetUniformLocation(program, "uEffect");
        uParams = glGetUniformLocation(program, "uParams");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        // The vertex array records the attribute layout, the vertex buffer behind each attribute
        // and the index buffer, so both buffers are bound while it is bound and `Flush` need not
        // bind the indices again.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        // Quads share one index pattern.
        std::vector<uint16_t> indices;
        // The last quad uses index 16383 * 4 + 3 = 65535, the highest 16 bits can hold.
        for (size_t q = 0; q < QuadsPerCall; ++q)
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(q * 4 + i));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    void Release() {
        // GL names belong to the context that made them; a context already gone took them along.
        if (!context || SDL_GL_GetCurrentContext() != context) return;
        DropAtlas();
        if (program) glDeleteProgram(program);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        if (vao) glDeleteVertexArrays(1, &vao);
    }

    // --- atlas ------------------------------------------------------------------------------------------

    void DropAtlas() {
        // The entries are left alone here; `Begin` clears them together with the atlas, since they
        // would otherwise point into pages that are gone.
        if (atlas) glDeleteTextures(1, &atlas);
        atlas = 0;
        atlasLayers = 0;
        pages.clear();
    }

    /// Makes the array deeper, keeping what the pages hold: first `FirstPages` deep, then a page at a time
    /// when the interface needs more.
    void GrowAtlas() {
        // A texture's depth cannot be changed in place, so a deeper one is made and the old layers
        // are copied over. Page numbers and pixel positions stay the same, so entries and vertices
        // already queued remain valid, and a batch need not be flushed first.
        const int layers = atlasLayers == 0 ? FirstPages : atlasLayers + 1;
        GLuint grown = 0;
        glGenTextures(1, &grown);
        glBindTexture(GL_TEXTURE_2D_ARRAY, grown);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, PageSize, PageSize, layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // No mipmaps are made, and the default minifying filter would need them for the texture to
        // be complete.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (atlas) {
            // The frame being drawn keeps its framebuffers: only the read binding moves, and comes back.
            GLint reading = 0;
            glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
            GLuint copy = 0;
            glGenFramebuffers(1, &copy);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
            for (int layer = 0; layer < atlasLayers; ++layer) {
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, atlas, 0, layer);
                // Copies from the read framebuffer into the texture bound to the array target, so
                // `grown` has to stay bound throughout the loop.
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, PageSize, PageSize);
            }
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
            glDeleteFramebuffers(1, &copy);
            glDeleteTextures(1, &atlas);
        }
        atlas = grown;
        atlasLayers = layers;
    }

    int AddPage() {
        // The layer must exist before the white corner below can be written to it.
        if (static_cast<int>(pages.size()) >= atlasLayers) GrowAtlas();
        pages.emplace_back();
        int index = static_cast<int>(pages.size()) - 1;
        if (index == 0) {
            // A white corner for plain rectangles.
            std::vector<uint8_t> white(4 * 4 * 4, 255);
            glBindTexture(GL_TEXTURE_2D_ARRAY, atlas);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, 4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            white.data());
            // The first shelf starts behind the corner, so the first picture lands at x = 7 after
            // its pixel of padding.
            pages[0].cursorX = 6;
            pages[0].shelfHeight = 6;
        }
        return index;
    }

    /// Room for `w` x `h` pixels with a pixel of padding; false when the atlas is full.
    bool Allocate(int w, int h, AtlasEntry& e) {
        if (pages.empty()) AddPage();
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Fetched anew on each pass, because `AddPage` can move the vector's elements.
            AtlasPage& p = pages.back();
            // A full row starts a new shelf below the tallest rectangle of the old one: at x =
            // 2000 a picture 60 wide would need 2062 pixels and moves down. Space left on earlier
            // shelves and pages is not tried again.
            if (p.cursorX + w + 2 > PageSize) {
                p.shelfY += p.shelfHeight;
                p.shelfHeight = 0;
                p.cursorX = 0;
            }
            if (p.shelfY + h + 2 <= PageSize && w + 2 <= PageSize) {
                e.page = static_cast<int>(pages.size()) - 1;
                // The padding on each side keeps linear filtering from picking up a neighbour's
                // pixels.
                e.x = p.cursorX + 1;
                e.y = p.shelfY + 1;
                e.w = w;
                e.h = h;
                p.cursorX += w + 2;
                p.shelfHeight = std::max(p.shelfHeight, h + 2);
                return true;
            }
            if (static_cast<int>(pages.size()) >= MaxPages) break;
            AddPage();
        }
        resetAtlas = true;  // cleared at the next frame, everything rasterised anew
        return false;
    }

    void Upload(const AtlasEntry& e, const uint8_t* rgba, int pitch) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, atlas);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The pitch is in bytes while GL counts pixels; surface rows can be longer than the
        // picture is wide.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, e.x, e.y, e.page, e.w, e.h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba);
        // Row length is state of the whole context and would skew later uploads that expect
        // tightly packed rows.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    const AtlasEntry* SpriteEntry(const Sprite& sprite, int w, int h) {
        std::string key = "s" + std::to_string(reinterpret_cast<uintptr_t>(&sprite)) + ":" +
                          std::to_string(w) + "x" + std::to_string(h);
        if (auto it = entries.find(key); it != entries.end()) return &it->second;
        std::string svg = SizedSvg(sprite, w, h);
        // The stream reads straight from `svg`, which therefore has to outlive it.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        if (rw) SDL_RWclose(rw);
        if (!raw) {
            Log::Error("sprite {} did not rasterise: {}", sprite.Name(), SDL_GetError());
            return nullptr;
        }
        // On little-endian machines this format lies in memory as red, green, blue, alpha, the
        // byte order `Upload` promises to GL.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return nullptr;
        AtlasEntry e;
        const AtlasEntry* result = nullptr;
        // The entry is stored only once it has a place, so a sprite that found no room is tried
        // again the next time it is drawn.
        if (Allocate(s->w, s->h, e)) {
            Upload(e, static_cast<const uint8_t*>(s->pixels), s->pitch);
            result = &(entries[key] = e);
        }
        SDL_FreeSurface(s);
        return result;
    }

    const AtlasEntry* GlyphEntry(Font& font, uint32_t cp, int px, int outline) {
        std::string key = "g" + std::to_string(reinterpret_cast<uintptr_t>(&font)) + ":" +
                          std::to_string(cp) + ":" + std::to_string(px) + ":" + std::to_string(outline);
        if (auto it = entries.find(key); it != entries.end()) return &it->second;
        GlyphBitmap b = font.Rasterise(cp, px, outline);
        AtlasEntry e;
        e.left = b.left;
        e.top = b.top;
        // Empty glyphs are remembered too, so they are not rasterised again; `DrawText` skips them
        // by their zero width.
        if (b.width == 0 || b.height == 0) return &(entries[key] = e);
        if (!Allocate(b.width, b.height, e)) return nullptr;
        e.left = b.left;
        e.top = b.top;
        std::vector<uint8_t> rgba(static_cast<size_t>(b.width * b.height * 4));
        for (size_t i = 0; i < b.coverage.size(); ++i) {
            // White everywhere with the coverage in alpha, so the vertex colour alone sets the
            // tint and filtered edges do not darken.
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = b.coverage[i];
        }
        Upload(e, rgba.data(), b.width * 4);
        return &(entries[key] = e);
    }

    // For an entry at x = 7 that is 100 wide, a sprite u of 0.5 gives 57 / 2048. A v of 1 gives
    // the entry's first row.
    Vec3 Uv(const AtlasEntry& e, Vec2 spriteUv) const {
        // Sprite uv has y up; atlas rows run from the top of the picture.
        return {(static_cast<float>(e.x) + spriteUv.x * static_cast<float>(e.w)) / PageSize,
                (static_cast<float>(e.y) + (1 - spriteUv.y) * static_cast<float>(e.h)) / PageSize,
                static_cast<float>(e.page)};
    }

    // --- batches ----------------------------------------------------------------------------------------

    void Flush() {
        if (vertices.empty()) return;
        glUseProgram(program);
        glUniformMatrix4fv(uProjection, 1, GL_FALSE, &projection[0][0]);
        glUniform1i(uTexture, 0);
        glUniform1i(uEffect, batchEffect);
        glUniform4f(uParams, batchParams.x, batchParams.y, batchParams.z, batchParams.w);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_ARRAY, atlas);
        if (batchClipped) {
            glEnable(GL_SCISSOR_TEST);
            // Clips are in units and the scissor in window pixels, so the viewport's corner is
            // added. The box is rounded outwards: at 0.5 pixels per unit, a clip from 101 to 201
            // covers 50.5 to 100.5 and becomes 51 pixels starting at 50.
            Vec2 lo = Vec2(viewport.x, viewport.y) + batchClip.min * ppu;
            Vec2 hi = Vec2(viewport.x, viewport.y) + batchClip.max * ppu;
            glScissor(static_cast<GLint>(std::floor(lo.x)), static_cast<GLint>(std::floor(lo.y)),
                      static_cast<GLsizei>(std::max(0.f, std::ceil(hi.x) - std::floor(lo.x))),
                      static_cast<GLsizei>(std::max(0.f, std::ceil(hi.y) - std::floor(lo.y))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        size_t quads = vertices.size() / 4;
        for (size_t first = 0; first < quads; first += QuadsPerCall) {
            size_t n = std::min(QuadsPerCall, quads - first);
            // Each portion is uploaded to the start of the buffer, so the same indices, counted
            // from 0, serve all of them. New storage per call spares the driver from waiting for
            // the previous draw to finish reading.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(Vertex)),
                         &vertices[first * 4], GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls;
        }
        glBindVertexArray(0);
        vertices.clear();
    }

    // Has to run before the `Quad` calls it is meant for, as it flushes what was queued under
    // other settings.
    void Use(const UiMaterial* material, const UiDrawItem& item) {
        int effect = material ? static_cast<int>(material->Effect()) : 0;
        // Unused parameters keep these fixed values, so materials that draw alike compare equal
        // and share a batch.
        Vec4 params{1, 0, 0, 0};
        if (material && material->Effect() == UiMaterialEffect::Grayscale)
            params.x = material->GetFloat("_Amount", 1);
        if (material && material->Effect() == UiMaterialEffect::Darken)
            params.x = material->GetFloat("_Brightness", 0.35f);
        if (material && material->Effect() == UiMaterialEffect::Step) {
            params.x = material->GetFloat("_Value", 0);
            params.y = material->GetFloat("_Edge2", 0.25f);
        }
        // The scissor is an upright box in screen units, which fits only canvases drawn with the
        // orthographic projection; world canvases are drawn unclipped.
        bool clipped = item.clipped && screenSpace;
        if (effect != batchEffect || params != batchParams || clipped != batchClipped ||
            (clipped && !(item.clip == batchClip))) {
            Flush();
            batchEffect = effect;
            batchParams = params;
            batchClipped = clipped;
            // Stored even when not clipped, which does no harm because the clip is compared and
            // used only when `clipped` holds.
            batchClip = item.clip;
        }
    }

    // The corners must run around the quad's edge, since the shared indices form the triangles 0 1
    // 2 and 0 2 3. Four are added each time, which `Flush` relies on when it counts quads.
    void Quad(const Vec3 world[4], const Vec3 uv[4], Color c) {
        for (int i = 0; i < 4; ++i)
            vertices.push_back({world[i], uv[i], {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}});
    }

    /// Pixels a unit of the object's own space covers, along x and y.
    Vec2 PixelsPerLocalUnit(const Mat4& m) const {
        auto toPixels = [&](Vec2 local) {
            Vec4 clip = projection * (m * Vec4(local, 0, 1));
            // A point in the camera's plane has no finite place on the screen, and the division
            // would blow up.
            if (std::fabs(clip.w) < 1e-6f) return Vec2(0);
            Vec2 ndc = Vec2(clip) / clip.w;
            return (ndc * 0.5f + 0.5f) * Vec2(viewport.z, viewport.w);
        };
        // Measures how far a step of one unit moves on the screen, so scale, rotation and
        // perspective at the object's origin are all included. An object scaled by 2 on a screen
        // with 0.5 pixels per unit gives 1.
        Vec2 o = toPixels({0, 0});
        return {glm::length(toPixels({1, 0}) - o), glm::length(toPixels({0, 1}) - o)};
    }

    void DrawImage(Image& image, const UiDrawItem& item) {
        RectTransform* rt = image.Rect();
        UiRect rect = rt->CachedRect();
        if (rect.Width() <= 0 || rect.Height() <= 0) return;
        const Mat4& m = image.Object().LocalToWorld();
        Color c = Multiply(image.GetColor(), image.Tint());
        c.a *= item.alpha;
        if (c.a <= 0) return;
        auto quads = image.Geometry(rect);
        if (quads.empty()) return;
        const Sprite* sprite = image.GetSprite();
        const AtlasEntry* e = nullptr;
        // The middle 2 x 2 pixels of the white corner, so that filtering at their edges still
        // reads white.
        static const AtlasEntry white{0, 1, 1, 2, 2, 0, 0};
        if (sprite) {
            Vec2 ppl = PixelsPerLocalUnit(m);
            bool sliced =
                sprite->HasBorder() &&
                (image.Type() == ImageType::Sliced ||
                 (image.Type() == ImageType::Filled && image.GetFillMethod() != FillMethod::Radial360));
            // A sliced sprite keeps its borders at their natural size, so it is rasterised at its
            // own size, not the stretched one. At 2 pixels per unit, a 40 x 40 sprite drawn over
            // 400 x 100 needs 80 x 80 pixels sliced and 800 x 200 otherwise.
            Vec2 pixels = sliced ? sprite->Size() * ppl : rect.Size() * ppl;
            e = SpriteEntry(*sprite, Bucket(pixels.x), Bucket(pixels.y));
            // Without a picture nothing has been queued yet, so the image can simply be left out.
            if (!e) return;
        } else {
            e = &white;
        }
        Use(image.GetMaterial(), item);
        for (auto& q : quads) {
            Vec3 world[4];
            Vec3 uv[4];
            for (int i = 0; i < 4; ++i) {
                world[i] = Vec3(m * Vec4(q.position[i], 0, 1));
                uv[i] = Uv(*e, q.uv[i]);
            }
            Quad(world, uv, c);
        }
    }

    void DrawText(Text& text, const UiDrawItem& item) {
        Font* font = text.GetFont();
        if (!font || text.GetText().empty()) return;
        auto layout = text.Layout();
        const Mat4& m = text.Object().LocalToWorld();
        Vec2 ppl = PixelsPerLocalUnit(m);
        float pxPerUnit = ppl.y;
        if (pxPerUnit <= 0) return;
        // Text is rasterised at the nearest whole pixel size, not in the coarse steps used for
        // sprites: 40 units at 0.46 pixels per unit make 18.4, so 18.
        int px = std::max(1, static_cast<int>(std::lround(text.LaidOutSize() * pxPerUnit)));
        // A wanted outline stays at least one pixel wide however small the text gets.
        int outline = text.OutlineWidth() > 0
                          ? std::max(1, static_cast<int>(std::lround(text.OutlineWidth() * pxPerUnit)))
                          : 0;
        const UiMaterial* material = text.GetMaterial();
        auto pass = [&](int outlinePx, bool outlinePass) {
            for (auto& g : layout.glyphs) {
                if (g.codepoint == ' ') continue;
                const AtlasEntry* e = GlyphEntry(*font, g.codepoint, px, outlinePx);
                if (!e || e->w == 0) continue;
                Color c = Multiply(outlinePass ? text.OutlineColor() : g.color, text.Tint());
                // Lets the outline fade along with the text's own colour.
                if (outlinePass) c.a *= text.GetColor().a;
                c.a *= item.alpha;
                if (c.a <= 0) continue;
                Use(material, item);
                Vec3 pen = Vec3(m * Vec4(g.pen, 0, 1));
                Vec3 offset{0};
                if (screenSpace) {
                    // Whole pixels keep small text sharp.
                    Vec2 p = Vec2(pen) * ppu;
                    // The shift is worked out in pixels and applied in units: a pen at 10.3 with 2
                    // pixels per unit sits at 20.6, goes to 21 and so moves by 0.2 units. All
                    // corners get the same shift, so the glyph keeps its shape.
                    offset = Vec3((glm::round(p) - p) / ppu, 0);
                }
                // Dividing by the scale used for rasterising makes one atlas pixel cover about one
                // screen pixel. `top` counts upwards from the pen: 20 with a height of 25, at one
                // pixel per unit, spans -5 to 20.
                float x0 = static_cast<float>(e->left) / pxPerUnit,
                      y1 = static_cast<float>(e->top) / pxPerUnit;
                float x1 = x0 + static_cast<float>(e->w) / pxPerUnit,
                      y0 = y1 - static_cast<float>(e->h) / pxPerUnit;
                Vec2 local[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
                Vec2 suv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                Vec3 world[4];
                Vec3 uv[4];
                for (int i = 0; i < 4; ++i) {
                    world[i] = Vec3(m * Vec4(g.pen + local[i], 0, 1)) + offset;
                    uv[i] = Uv(*e, suv[i]);
                }
                Quad(world, uv, c);
            }
        };
        // All outlines come before all fills, so a letter's outline cannot cover the letter beside
        // it.
        if (outline > 0) pass(outline, true);
        pass(0, false);
    }
};

UiRenderer::UiRenderer(UiModule& ui) : _impl(std::make_unique<Impl>(ui)) {
    _impl->Init();
}

UiRenderer::~UiRenderer() {
    _impl->Release();
}

bool UiRenderer::InCurrentContext() const {
    // Tells the caller whether the GL names held here mean anything in the context now current.
    return SDL_GL_GetCurrentContext() == _impl->context;
}

void UiRenderer::Begin(const UiDrawTarget& target) {
    Impl& d = *_impl;
    // Done before any quad of the frame is queued, because queued vertices hold positions in the
    // old atlas.
    if (d.resetAtlas) {
        d.DropAtlas();
        d.entries.clear();
        d.resetAtlas = false;
    }
    d.target = target;
    d.drawCalls = 0;
    ScreenMetrics metrics = ScreenMetrics::ForWindow(target.pixelWidth, target.pixelHeight);
    d.viewport = metrics.ViewportPixels();
    d.ppu = metrics.PixelsPerUnit();
    glViewport(static_cast<GLint>(d.viewport.x), static_cast<GLint>(d.viewport.y),
               static_cast<GLsizei>(d.viewport.z), static_cast<GLsizei>(d.viewport.w));
    // What is drawn later lies on top, so depth must not decide, and mirrored objects would vanish
    // if back faces were culled.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Plain rectangles read the white corner of page 0 without asking for an entry, so that page
    // has to exist.
    if (d.pages.empty()) d.AddPage();
}

void UiRenderer::DrawCanvas(Canvas& canvas, const std::vector<UiDrawItem>& items) {
    Impl& d = *_impl;
    d.screenSpace = canvas.Mode() != CanvasMode::World;
    // Screen canvases have one world unit per screen unit and the origin at the viewport's bottom
    // left, which the clip and pixel rounding above depend on.
    Vec2 units = d.viewport.w > 0 ? Vec2(d.viewport.z, d.viewport.w) / d.ppu : Vec2(1080, 2360);
    Mat4 projection =
        d.screenSpace ? glm::ortho(0.f, units.x, 0.f, units.y, -10000.f, 10000.f) : d.target.viewProjection;
    // Canvases of one kind in a row (the health bars over a crowd) go on in the batch of the one before.
    if (projection != d.projection) d.Flush();
    // Set after the flush above, which still draws the queued quads with the old projection.
    d.projection = projection;
    for (auto& item : items) {
        // A graphic that throws is reported and the rest of the canvas is still drawn; the whole
        // quads it had already queued remain in the batch.
        try {
            if (auto* image = dynamic_cast<Image*>(item.graphic))
                d.DrawImage(*image, item);
            else if (auto* text = dynamic_cast<Text*>(item.graphic))
                d.DrawText(*text, item);
        } catch (const std::exception& e) {
            Runtime::ReportException(&item.graphic->Object(), "drawing", e);
        }
    }
}

int UiRenderer::DrawCalls() const {
    return _impl->drawCalls;
}

void UiRenderer::End() {
    // Without this the last batch would stay queued.
    _impl->Flush();
    // The scissor test would also cut later clears and draws of the same context.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hf
