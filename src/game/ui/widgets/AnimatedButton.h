#pragma once
// The pressed look of a lobby button, driven by an animator.
#include <cstdint>

#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Fields;
}  // namespace hf

namespace hive {

class PointerEventsObserver;

/// Sets the animator bool "Pressed" while the button is held. With `_returnWhenExit`, dragging off the
/// held button lifts the look and coming back presses it again. It plays no sound: the button's click
/// handler does.
class AnimatedButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetEnabled(bool value);
    bool IsPressed() const { return _isPressed; }

private:
    static uint32_t Pressed();
    void Subscribe();
    void Unsubscribe();
    void HandlePointerDown();
    void HandlePointerUp();
    void HandlePointerEnter();
    void HandlePointerExit();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<PointerEventsObserver> _observer;
    bool _returnWhenExit = false;
    bool _isEnabled = true;
    bool _isSubscribed = false;
    bool _isPressed = false;
};

}  // namespace hive
