#pragma once
// Hands the trigger contacts of its object to whoever listens.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

/// Raises `TriggerEnter` and `TriggerExit` with the other collider, for owners on other objects.
class TriggerObserver : public hf::Component {
public:
    void OnTriggerEnter(hf::Collider& other) override { _triggerEnter(other); }
    void OnTriggerExit(hf::Collider& other) override { _triggerExit(other); }
    hf::Signal<hf::Collider&>& TriggerEnter() { return _triggerEnter; }
    hf::Signal<hf::Collider&>& TriggerExit() { return _triggerExit; }

private:
    hf::Signal<hf::Collider&> _triggerEnter;
    hf::Signal<hf::Collider&> _triggerExit;
};

}  // namespace hive
