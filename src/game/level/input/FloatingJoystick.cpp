/*
 * Adds showing, hiding and an input switch to the base stick. A touch is tracked even while input
 * is off, but the background stays hidden and the direction is held at zero.
 */
#include "game/level/input/FloatingJoystick.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/level/input/InputService.h"

namespace hive {

void FloatingJoystick::Describe(hf::Fields& fields) {
    Joystick::Describe(fields);
    fields.Constructor(this, &FloatingJoystick::Constructor);
}

void FloatingJoystick::Constructor(IInputService& inputService) {
    _inputService = &inputService;
}

bool FloatingJoystick::InputAllowed() const {
    // A service not yet injected counts as input being off.
    return _inputService && _inputService->IsActive();
}

void FloatingJoystick::ShowBackground(bool shown) {
    hf::RectTransform* background = Background();
    if (background && !background->Object().IsDestroyed()) background->Object().SetActive(shown);
}

void FloatingJoystick::OnStartControl() {
    Joystick::OnStartControl();
    ShowBackground(false);
}

void FloatingJoystick::OnPointerDown(const hf::PointerEvent& e) {
    // Read before the base call, which may change it; comparing both values singles out the touch
    // that took the stick.
    bool wasHeld = IsHeld();
    // The control takes the finger, places the background under it and reads the touch as a drag.
    Joystick::OnPointerDown(e);
    if (wasHeld || !IsHeld()) return;  // another finger holds the stick
    _isActive = true;
    ShowBackground(InputAllowed());
}

void FloatingJoystick::HandleInput(float magnitude, hf::Vec2 normalised, hf::Vec2 radius) {
    if (InputAllowed())
        Joystick::HandleInput(magnitude, normalised, radius);
    else
        SetInput(hf::Vec2(0));
}

void FloatingJoystick::Release() {
    _isActive = false;
    ShowBackground(false);
    Joystick::Release();
}

}  // namespace hive
