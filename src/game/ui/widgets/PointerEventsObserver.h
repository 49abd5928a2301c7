#pragma once
// Passes the pointer notifications of a button on as plain events.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

/// Raises an event for each pointer down, up, enter and exit on its object; the pointer data stay here.
class PointerEventsObserver : public hf::Component {
public:
    void OnPointerDown(const hf::PointerEvent&) override { OnPointerDownEvent(); }
    void OnPointerUp(const hf::PointerEvent&) override { OnPointerUpEvent(); }
    void OnPointerEnter(const hf::PointerEvent&) override { OnPointerEnterEvent(); }
    void OnPointerExit(const hf::PointerEvent&) override { OnPointerExitEvent(); }

    hf::Signal<> OnPointerDownEvent;
    hf::Signal<> OnPointerUpEvent;
    hf::Signal<> OnPointerEnterEvent;
    hf::Signal<> OnPointerExitEvent;
};

}  // namespace hive
