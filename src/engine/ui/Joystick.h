#pragma once
// The on-screen stick: a drag inside its zone becomes a direction of at most length 1.
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace hf {

class RectTransform;

HF_ENUM(AxisOptions, int, Both, Horizontal, Vertical)

/// A stick in a touch zone (this object's rectangle). When `_floating`, the background appears where the
/// thumb goes down and hides when it lifts. One finger holds it at a time. Letting go, losing focus,
/// switching it off or destroying it returns the input to zero.
class Joystick : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

    float Horizontal() const { return _snapX ? Snap(_input.x, 0) : _input.x; }
    float Vertical() const { return _snapY ? Snap(_input.y, 1) : _input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsHeld() const { return _pointerId >= 0; }
    RectTransform* Background() const;
    void SetParts(RectTransform* background, RectTransform* handle) {
        _background = background, _handle = handle;
    }
    RectTransform* Handle() const;
    float DeadZone() const { return _deadZone; }
    float HandleRange() const { return _handleRange; }

    /// A screen point as an anchored position of the background inside the zone.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screen);

protected:
    /// Once when the object starts (the floating stick hides its background here).
    virtual void OnStartControl();
    /// The drag step: sets the input from the drag's magnitude (in radii) and direction.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
    /// Lets go: zero input and a centred handle.
    virtual void Release();
    void SetInput(Vec2 input) { _input = input; }
    Vec2 Input() const { return _input; }
    bool Floating() const { return _floating; }

private:
    float Snap(float value, int axis) const;

    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    float _handleRange = 1;
    float _deadZone = 0;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false, _snapY = false;
    bool _floating = true;
    Vec2 _input{0};
    int _pointerId = -1;
};

}  // namespace hf
