#pragma once
// Two fingers on the glass: the left thumb on the stick and a finger for taps, sent through the
// platform's touch input as a hand would send them.
#include <optional>

#include "Sight.h"

namespace hf {
class TouchInput;
}

namespace playtest {

class TouchPad {
public:
    explicit TouchPad(hf::TouchInput& touch) : _touch(touch) {}

    /// Holds the stick deflected by `stick` (length up to 1), pressed at `anchor`, or lifts the thumb when
    /// there is no deflection or no stick to press. `held` says whether the stick feels the thumb; one that
    /// lost it is pressed anew.
    void Stick(std::optional<hf::Vec2> anchor, float radius, bool held, std::optional<hf::Vec2> stick);
    /// Presses at `point` now and lifts on the next frame.
    void Tap(hf::Vec2 point);
    /// A third finger that drags a list: down at a point, moved, then lifted where it is.
    void DragBegin(hf::Vec2 point);
    void DragMove(hf::Vec2 point);
    void DragEnd();
    /// Call once before each frame: lifts the tapping finger of the frame before.
    void BeginFrame();
    int Taps() const { return _taps; }

private:
    void LiftThumb();

    hf::TouchInput& _touch;
    std::optional<hf::Vec2> _anchor;
    int _thumbFrames = 0;
    std::optional<hf::Vec2> _tapDown;
    std::optional<hf::Vec2> _dragAt;
    int _taps = 0;
};

}  // namespace playtest
