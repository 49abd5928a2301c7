/*
 * Translates pointer events into one animator bool that shows a button as pressed. While enabled,
 * the component listens to its observer, and the four handlers combine the hold state, the enabled
 * state and the drag-off option to set that bool. SetEnabled blocks the handlers without
 * disconnecting them.
 */
#include "game/ui/widgets/AnimatedButton.h"

#include "engine/animation/Animator.h"
#include "game/ui/widgets/PointerEventsObserver.h"

namespace hive {

uint32_t AnimatedButton::Pressed() {
    // Hashed once on first use and then shared by all instances.
    static const uint32_t id = hf::Animator::StringToHash("Pressed");
    return id;
}

void AnimatedButton::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_observer", _observer);
    fields.Optional("_returnWhenExit", _returnWhenExit);
}

void AnimatedButton::OnEnabled() {
    Subscribe();
}

void AnimatedButton::OnDisabled() {
    Unsubscribe();
}

void AnimatedButton::Subscribe() {
    if (_isSubscribed) return;
    PointerEventsObserver* observer = _observer.TryGet();
    // Without an observer the flag stays false, so the next enable tries again.
    if (!observer) return;
    observer->OnPointerDownEvent.Connect(this, &AnimatedButton::HandlePointerDown);
    observer->OnPointerUpEvent.Connect(this, &AnimatedButton::HandlePointerUp);
    observer->OnPointerEnterEvent.Connect(this, &AnimatedButton::HandlePointerEnter);
    observer->OnPointerExitEvent.Connect(this, &AnimatedButton::HandlePointerExit);
    _isSubscribed = true;
}

void AnimatedButton::Unsubscribe() {
    if (!_isSubscribed) return;
    // Cleared before the observer is looked up, so that one that no longer exists does not leave
    // the component marked as subscribed.
    _isSubscribed = false;
    PointerEventsObserver* observer = _observer.TryGet();
    if (!observer) return;
    observer->OnPointerDownEvent.Disconnect(this, &AnimatedButton::HandlePointerDown);
    observer->OnPointerUpEvent.Disconnect(this, &AnimatedButton::HandlePointerUp);
    observer->OnPointerEnterEvent.Disconnect(this, &AnimatedButton::HandlePointerEnter);
    observer->OnPointerExitEvent.Disconnect(this, &AnimatedButton::HandlePointerExit);
}

void AnimatedButton::SetEnabled(bool value) {
    _isEnabled = value;
    // The look is lifted for either value, so a button disabled while held does not stay drawn as
    // pressed.
    _animator->SetBool(Pressed(), false);
}

void AnimatedButton::HandlePointerDown() {
    if (!_isEnabled) return;
    // Records the hold separately from the look, so that leaving and re-entering can change the
    // look while the hold goes on.
    _isPressed = true;
    _animator->SetBool(Pressed(), true);
}

void AnimatedButton::HandlePointerUp() {
    if (!_isEnabled) return;
    _isPressed = false;
    _animator->SetBool(Pressed(), false);
}

void AnimatedButton::HandlePointerExit() {
    // The hold flag is kept on purpose: press, drag off and come back gives true, false, true in
    // the animator. Clearing it here would leave the enter handler nothing to restore.
    if (_isPressed && _returnWhenExit && _isEnabled) _animator->SetBool(Pressed(), false);
}

void AnimatedButton::HandlePointerEnter() {
    if (_isPressed && _returnWhenExit && _isEnabled) _animator->SetBool(Pressed(), true);
}

}  // namespace hive
