#pragma once
// Touches in screen units, gathered from the window (or a test, or the playtest bot) for the frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

namespace hf {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One change of one finger. Positions are screen units: 2360 high, origin bottom left, y up.
struct TouchEvent {
    int pointerId = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The size of the screen the game sees: always 2360 units high; the width follows the window's shape
/// between 9:21 and 9:16, with bars outside that range.
struct ScreenMetrics {
    static constexpr float UnitHeight = 2360.f;
    int pixelWidth = 1080;
    int pixelHeight = 2360;
    /// For a window of this many pixels.
    static ScreenMetrics ForWindow(int pixelWidth, int pixelHeight);
    /// Width of the game's screen in units (1080 for the default shape).
    float UnitWidth() const;
    /// Pixels of one unit.
    float PixelsPerUnit() const;
    /// The game's screen inside the window, in pixels: left, bottom, width, height.
    Vec4 ViewportPixels() const;
    /// Window pixels (origin top left, y down) to screen units.
    Vec2 PixelsToUnits(Vec2 windowPixels) const;
    Vec2 UnitsToPixels(Vec2 units) const;
};

/// Collects touches between frames and hands them out for one frame at step 1.
class TouchInput : public RuntimeModule {
public:
    /// Queued for the next frame.
    void Push(const TouchEvent& e) { _queued.push_back(e); }
    /// The touches of this frame, in the order they happened.
    const std::vector<TouchEvent>& FrameEvents() const { return _frame; }
    /// Whether the window lost focus this frame: held fingers are released by the interface.
    bool FocusLostThisFrame() const { return _focusLostFrame; }
    void NotifyFocusLost() { _focusLost = true; }
    const ScreenMetrics& Screen() const { return _screen; }
    void SetScreen(const ScreenMetrics& s) { _screen = s; }

    void OnFrameBegin() override {
        _frame = std::move(_queued);
        _queued.clear();
        _focusLostFrame = _focusLost;
        _focusLost = false;
    }

private:
    std::vector<TouchEvent> _queued, _frame;
    bool _focusLost = false, _focusLostFrame = false;
    ScreenMetrics _screen;
};

}  // namespace hf
