/*
 * Brings up SDL video with the offscreen driver, then a hidden window, then a GL ES 3.0 context,
 * and leaves that context current. The constructor does not throw when an SDL step fails: it
 * stores the reason in `_why` and returns with `_context` still null, which is what `Ok()` tests.
 * The destructor undoes just the steps that were reached.
 */
#include "support/OffscreenGl.h"

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The software GL driver keeps allocations of its own until the process ends; they are not ours to free.
#define HF_LEAKS_IGNORED_BEGIN() __lsan_disable()
#define HF_LEAKS_IGNORED_END() __lsan_enable()
#else
#define HF_LEAKS_IGNORED_BEGIN()
#define HF_LEAKS_IGNORED_END()
#endif

namespace hf::test {

OffscreenGl::OffscreenGl(int width, int height) : _width(width), _height(height) {
    HF_LEAKS_IGNORED_BEGIN();
    // The driver is picked when the video subsystem starts, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _why = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // Kept apart from `_window`, so that video is also shut down when it started but the window
    // could not be made.
    _videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("hivefall-offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        _why = std::string("window: ") + SDL_GetError();
        return;
    }
    _window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        _why = std::string("GL ES 3 context: ") + SDL_GetError();
        return;
    }
    _context = context;
    SDL_GL_MakeCurrent(window, context);
}

OffscreenGl::~OffscreenGl() {
    // Taken down in the reverse order of creation: the context depends on the window, and the
    // window on the video subsystem.
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace hf::test
