/*
 * Opens an SDL window with an OpenGL ES 3 context and refuses to start where a player would see
 * nothing. The constructor sets hints, starts the video subsystem, checks the chosen driver,
 * creates the window and context, and then verifies the version the driver really gave. The other
 * methods need that context or window and work on it directly. The drawable's size is asked from
 * SDL whenever it is needed, but the GL viewport follows it only when Resized() is called.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace hf {

namespace {

constexpr const char* NoDisplay =
    "no display: set DISPLAY (or SDL_VIDEODRIVER=offscreen to draw without one)";

// The attributes must be set before the window is created, because SDL picks the window's pixel
// format from them. `context` is usable only when the returned window is not null; if the context
// fails, the window is destroyed here.
SDL_Window* CreateWithContext(const WindowOptions& o, int samples, SDL_GLContext& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* w =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return nullptr;
    context = SDL_GL_CreateContext(w);
    if (!context) {
        SDL_DestroyWindow(w);
        return nullptr;
    }
    return w;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // The loop handles termination signals itself, and a finger must not also move the mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Hints come before SDL_InitSubSystem so that they are in force when video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display server SDL would try each driver in turn and print their complaints first.
    if (!(asked && *asked) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw PlatformError(NoDisplay);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw PlatformError(std::string("no display: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // SDL_VIDEODRIVER may hold a list, so the driver's name is searched for inside it:
    // "x11,offscreen" accepts offscreen.
    if (offscreen && !(asked && std::strstr(asked, driver))) {
        // SDL falls back to drawing into memory when it finds no screen; a player would see nothing.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError(NoDisplay);
    }
    _hasDisplay = !offscreen;
    SDL_GLContext context = nullptr;
    _window = CreateWithContext(options, options.msaaSamples, context);
    // Kept from the first attempt, because the retry without multisampling can replace SDL's error
    // text.
    std::string why = _window ? "" : SDL_GetError();
    if (!_window && options.msaaSamples > 0) {
        _window = CreateWithContext(options, 0, context);
        if (_window) Log::Warning("no {}x multisampling ({}); drawing without it", options.msaaSamples, why);
    }
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError("no OpenGL ES 3 context: " + why);
    }
    _context = context;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The prefix is 10 characters long, so version[10] is the major digit: "OpenGL ES 3.2" passes
    // and "OpenGL ES 2.0" does not.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
        // Copied before the context is deleted, since the driver's string belongs to it. The
        // clean-up is done by hand because a destructor does not run when its constructor throws.
        std::string got = version ? version : "nothing";
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError("no OpenGL ES 3 context: the driver gave " + got);
    }
    SDL_GL_SetSwapInterval(0);  // the loop paces itself
    Log::Info("window {}x{} on {}: {} ({})", options.width, options.height, driver, version,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    Resized();
}

Window::~Window() {
    // Reverse order of creation: the context needs its window, and both need the video subsystem.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenMetrics Window::Metrics() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return ScreenMetrics::ForWindow(w, h);
}

Vec2 Window::PointsToPixels(Vec2 points) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(_window, &pw, &ph);
    SDL_GetWindowSize(_window, &ww, &wh);
    // With no window size there is no scale to apply. Otherwise a 540-point window with a
    // 1080-pixel drawable doubles x.
    if (ww <= 0 || wh <= 0) return points;
    return {points.x * static_cast<float>(pw) / static_cast<float>(ww),
            points.y * static_cast<float>(ph) / static_cast<float>(wh)};
}

uint32_t Window::Id() const {
    return SDL_GetWindowID(_window);
}

void Window::Resized() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    // Covers the whole drawable, including the area that ScreenMetrics treats as bars.
    glViewport(0, 0, w, h);
}

void Window::Clear(Color c) {
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear obeys the scissor box and the write masks, so the depth is cleared only while depth
    // writes are on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::ShowError(const std::string& title, const std::string& text) {
    if (_hasDisplay) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace hf
