/*
 * Turns the bot's wishes into touch events for three fingers, each with its own id. An optional
 * position for each finger doubles as its "is down" state, so a move or a lift is sent only for a
 * finger that was pressed.
 */
#include "TouchPad.h"

#include <algorithm>

#include "engine/platform/TouchInput.h"

namespace playtest {

using hf::TouchEvent;
using hf::TouchPhase;
using hf::Vec2;

namespace {

constexpr int ThumbId = 1;
constexpr int TapId = 2;
constexpr int DragId = 3;
// Past the stick's rim the deflection counts as full.
constexpr float MinReach = 300.f;
// A stick that has not felt the thumb after this many frames is pressed again.
constexpr int GraceFrames = 3;

}  // namespace

void TouchPad::BeginFrame() {
    if (_tapDown) {
        _touch.Push(TouchEvent{TapId, *_tapDown, TouchPhase::Ended});
        _tapDown.reset();
    }
}

void TouchPad::Tap(Vec2 point) {
    if (_tapDown) return;
    _touch.Push(TouchEvent{TapId, point, TouchPhase::Began});
    _tapDown = point;
    ++_taps;
}

void TouchPad::DragBegin(Vec2 point) {
    DragEnd();
    _touch.Push(TouchEvent{DragId, point, TouchPhase::Began});
    _dragAt = point;
}

void TouchPad::DragMove(Vec2 point) {
    if (!_dragAt) return;
    _touch.Push(TouchEvent{DragId, point, TouchPhase::Moved});
    _dragAt = point;
}

void TouchPad::DragEnd() {
    if (!_dragAt) return;
    _touch.Push(TouchEvent{DragId, *_dragAt, TouchPhase::Ended});
    _dragAt.reset();
}

void TouchPad::LiftThumb() {
    if (!_anchor) return;
    _touch.Push(TouchEvent{ThumbId, *_anchor, TouchPhase::Ended});
    _anchor.reset();
}

void TouchPad::Stick(std::optional<Vec2> anchor, float radius, bool held, std::optional<Vec2> stick) {
    if (!anchor || !stick) {
        LiftThumb();
        return;
    }
    // `held` is tested before the count rises, so only unfelt frames count; the fourth in a row
    // lifts the thumb, and the block below presses it again in the same call.
    if (_anchor && !held && ++_thumbFrames > GraceFrames) LiftThumb();
    if (!_anchor) {
        _touch.Push(TouchEvent{ThumbId, *anchor, TouchPhase::Began});
        _anchor = anchor;
        _thumbFrames = 0;
        return;
    }
    if (held) _thumbFrames = 0;
    // A radius of 100 gives a reach of 300, one of 250 gives 375.
    float reach = std::max(MinReach, radius * 1.5f);
    _touch.Push(TouchEvent{ThumbId, *_anchor + *stick * reach, TouchPhase::Moved});
}

}  // namespace playtest
