#pragma once
// The stick of the in-level display.
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"  // the control's inline setter needs the full type
#include "game/level/input/InputDevice.h"

namespace hive {

class IInputService;

/// A stick placed under the finger. While the input service is off, a touch holds it without showing it
/// and without steering. Every way of letting go (lift, lost focus, a hidden or destroyed display) clears
/// it, so a display hidden under a held finger never leaves it pressed.
class FloatingJoystick : public hf::Joystick, public IInputDevice {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IInputService& inputService);
    void OnPointerDown(const hf::PointerEvent& e) override;

    /// A finger is down on the stick.
    bool IsActive() const { return _isActive; }
    float Horizontal() const override { return Joystick::Horizontal(); }
    float Vertical() const override { return Joystick::Vertical(); }
    hf::Vec2 Direction() const override { return Joystick::Direction(); }

protected:
    void OnStartControl() override;
    void HandleInput(float magnitude, hf::Vec2 normalised, hf::Vec2 radius) override;
    void Release() override;

private:
    bool InputAllowed() const;
    void ShowBackground(bool shown);

    IInputService* _inputService = nullptr;
    bool _isActive = false;
};

}  // namespace hive
