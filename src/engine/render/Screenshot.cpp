/*
 * Reads the drawn window back from GL into a Picture and writes a Picture to disk as PNG.
 * ReadScreen works on the GL context current on the calling thread, puts the caller's framebuffer
 * bindings back before it returns, and turns GL's bottom-up rows into top-down ones. SavePng needs
 * no GL, so a picture can be saved after the frame that made it has gone.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Error.h"

namespace hf {

Picture ReadScreen(int width, int height) {
    if (!SDL_GL_GetCurrentContext()) throw PlatformError("no GL context to read a screenshot from");
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeError("screenshot size");
    GLint previousRead = 0, previousDraw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    // Framebuffer 0 is the window. GL_FRAMEBUFFER rebinds both the read and the draw target, which
    // is why both were saved. The sample query below depends on the bound framebuffer, so it must
    // follow this.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    unsigned fbo = 0, rb = 0;
    if (samples > 0) {
        // A multisampled window cannot be read directly: resolve it into a plain buffer first.
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
        // GLES resolves samples only between rectangles of equal bounds, so this blit cannot also
        // scale.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    }
    Picture p;
    p.width = width;
    p.height = height;
    // Widening width first makes the whole product size_t, so a large picture does not overflow
    // int.
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    // Rows must be tightly packed for the copy below: at width 3 a row is 12 bytes, but an
    // alignment of 8 would pad it to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &rb);
    }
    // Restored after the deletion, because deleting a bound framebuffer resets its binding to 0.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<unsigned>(previousRead));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(previousDraw));
    p.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With height 3, rows 0, 1, 2 are filled from GL rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.rgba[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    // The picture is opaque whatever the frame's alpha holds.
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
        throw ArgumentError("picture");
    // The surface borrows the picture's pixels, so the picture must outlive it and freeing the
    // surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw PlatformError(std::string("screenshot: ") + SDL_GetError());
    int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw PlatformError("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace hf
