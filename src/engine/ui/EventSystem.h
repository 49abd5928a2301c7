#pragma once
// Pointer events for several fingers: down, up, enter, exit, click and drag, sent to the nearest object
// that handles each.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/TouchInput.h"
#include "engine/ui/PointerEvent.h"

namespace hf {

class UiModule;

/// Turns the frame's touches into pointer hooks. A touch goes to the topmost graphic that takes touches;
/// each event then goes to the nearest object at or above it that handles that event. A drag past the
/// threshold takes the finger from the pressed object, which gets its pointer-up without a click.
class EventSystem {
public:
    /// Movement in screen units before a press becomes a drag.
    static constexpr float DragThreshold = 24.f;

    explicit EventSystem(UiModule& ui) : _ui(ui) {}

    void Handle(const TouchEvent& touch);
    /// Lets go of every finger, without clicks (the window lost focus).
    void ReleaseAll();
    /// Lets go of the fingers that press or drag `object` or something below it, without clicks.
    void ReleaseObject(const SceneObject& object);
    /// Lets go of fingers whose pressed or dragged object was switched off or destroyed.
    void ReleaseInactive();
    /// Forgets everything without hooks (the runtime is ending).
    void Clear();

    /// The object that the last press selected (text inputs take the keyboard while selected).
    SceneObject* Selected() const { return _selected.TryGet(); }
    void SetSelected(SceneObject* object) { _selected = object; }
    /// The state of a finger that is down, or null.
    const PointerEvent* Pointer(int pointerId) const;
    size_t PointerCount() const { return _pointers.size(); }

private:
    struct State {
        PointerEvent event;
        Ref<SceneObject> clickTarget;
        bool eligibleForClick = false;
        std::vector<Ref<SceneObject>> hoverChain;
    };
    void Press(State& s, SceneObject* hit);
    void Move(State& s, SceneObject* hit);
    bool StillHeld(const State& s) const;
    void ReleaseIds(const std::vector<int>& ids);
    /// Ends a finger: pointer-up to the pressed object, the click when `click` and still over it, the end of
    /// a drag, and exits.
    void Release(State& s, SceneObject* hit, bool click);
    void UpdateHover(State& s, SceneObject* hit);

    UiModule& _ui;
    // Shared, so that a hook that lets go of a finger mid-event leaves the event's state alive.
    std::map<int, std::shared_ptr<State>> _pointers;
    Ref<SceneObject> _selected;
};

}  // namespace hf
