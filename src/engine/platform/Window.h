#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context, phone-shaped on a desktop.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/TouchInput.h"

struct SDL_Window;

namespace hf {

struct WindowOptions {
    std::string title = "Hivefall";
    int width = 540;  // pixels of the phone-shaped default
    int height = 1180;
    // The renderer multisamples its own frame and copies it to the window, which a multisampled window
    // refuses: the window itself takes none.
    int msaaSamples = 0;
};

/// Owns the window and its GL context. Opening throws `PlatformError` with one clear line when there is no
/// display or no OpenGL ES 3.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable's size as the game's screen sees it.
    ScreenMetrics Metrics() const;
    /// Window coordinates (points, as mouse events give them) to drawable pixels.
    Vec2 PointsToPixels(Vec2 points) const;
    uint32_t Id() const;
    /// False when drawing goes to no screen (the offscreen driver).
    bool HasDisplay() const { return _hasDisplay; }
    /// Follows a change of the drawable's size.
    void Resized();
    void Clear(Color color);
    /// A message the player must acknowledge (it waits for the click); only where there is a display.
    void ShowError(const std::string& title, const std::string& text);
    void Swap();

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hasDisplay = true;
};

}  // namespace hf
