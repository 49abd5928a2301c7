#pragma once
// What a pointer hook learns about one finger: where it is, where it went down and what it holds.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace hf {

/// One finger's state as the interface sees it, in screen units (2360 high, origin bottom left).
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// Movement since the previous event of this finger.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The object under the finger, the one that took the press, and the one being dragged.
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
    /// A press handler may clear this to receive drag events from the first movement on (the stick does).
    mutable bool useDragThreshold = true;
};

}  // namespace hf
