/*
 * Draws into framebuffers of a chosen size inside one hidden GL ES 3 context and reads the result
 * back as pixels or a PNG. `Open` goes through `Shared`, which makes the window and context on
 * first use, then builds a framebuffer whose size does not depend on the 16 x 16 window. `Clear`
 * and `ReadPixels` bind the object's own framebuffer first, so several objects can take turns on
 * the one context. `SavePng` builds on `ReadPixels`.
 */
#include "support/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace hf::test {

namespace {
/// One hidden window and context for the whole process: GL drivers leave memory behind when they are
/// unloaded, so the context stays until the process ends and each picture gets a framebuffer of its own.
struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set before the first attempt, so a failure is remembered too: later calls get the same null
    // context back without trying or warning again.
    bool tried = false;
};

SharedContext& Shared() {
    static SharedContext shared;
    if (shared.tried) return shared;
    shared.tried = true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("no video for an offscreen context: {}", SDL_GetError());
        return shared;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    shared.window = SDL_CreateWindow("interface", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!shared.window) {
        Log::Warning("no offscreen window: {}", SDL_GetError());
        return shared;
    }
    shared.context = SDL_GL_CreateContext(shared.window);
    if (!shared.context) Log::Warning("no GL ES 3 context: {}", SDL_GetError());
    return shared;
}
}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Open(int width, int height) {
    SharedContext& shared = Shared();
    if (!shared.context || width <= 0 || height <= 0) return nullptr;
    // GL calls act on whichever context is current, and another one may have been made current
    // since the last `Open`.
    SDL_GL_MakeCurrent(shared.window, shared.context);
    std::unique_ptr<OffscreenContext> c(new OffscreenContext());
    c->_width = width;
    c->_height = height;
    glGenFramebuffers(1, &c->_framebuffer);
    glGenRenderbuffers(1, &c->_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, c->_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, c->_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c->_colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("no offscreen framebuffer of {} x {}", width, height);
        // Returning here destroys `c`, whose destructor deletes the framebuffer and renderbuffer
        // just made.
        return nullptr;
    }
    return c;
}

OffscreenContext::~OffscreenContext() {
    // Only this object's framebuffer and renderbuffer go; the window and context belong to
    // `Shared` and serve the next `Open`.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colour);
}

void OffscreenContext::Clear(float r, float g, float b) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
    // The scissor test also limits `glClear`, so a rectangle left on by earlier drawing would keep
    // old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<uint8_t> OffscreenContext::ReadPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(_width * _height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    size_t row = static_cast<size_t>(_width) * 4;
    // GL hands over the bottom row first, so the rows are copied in reverse: with a height of 3,
    // output row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < _height; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(_height - 1 - y) * row], row,
                    &out[static_cast<size_t>(y) * row]);
    return out;
}

void OffscreenContext::SavePng(const std::filesystem::path& file) const {
    auto pixels = ReadPixels();
    // Blending can leave alpha below 255 in the framebuffer, which would make parts of the PNG
    // see-through. Alpha is the fourth byte of each pixel, hence the start at 3.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // The surface borrows the memory of `pixels` and does not copy it, so the vector has to
    // outlive the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, _width * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
    if (!s) throw PlatformError(std::string("no surface for the picture: ") + SDL_GetError());
    int result = IMG_SavePNG(s, file.string().c_str());
    // Freed before the result is checked, so the throw below does not leak the surface.
    SDL_FreeSurface(s);
    if (result != 0) throw PlatformError("could not save " + file.string() + ": " + SDL_GetError());
}

}  // namespace hf::test
