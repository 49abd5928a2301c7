/*
 * Turns one finger's press and drag into an input vector and moves the handle to match. A press
 * claims the stick by storing the finger's id, and drag and lift events with another id are
 * dropped until Release sets it back to -1. The press runs the drag step itself, so a fixed stick
 * pressed off centre responds before the finger moves. Lifting and disabling both end in Release.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace hf {

void Joystick::Describe(Fields& fields) {
    fields.Required("_background", _background);
    fields.Required("_handle", _handle);
    fields.Optional("_handleRange", _handleRange);
    fields.Optional("_deadZone", _deadZone);
    fields.Optional("_axisOptions", _axisOptions);
    fields.Optional("_snapX", _snapX);
    fields.Optional("_snapY", _snapY);
    fields.Optional("_floating", _floating);
}

RectTransform* Joystick::Background() const {
    return _background.TryGet();
}
RectTransform* Joystick::Handle() const {
    return _handle.TryGet();
}

void Joystick::OnStarted() {
    OnStartControl();
}

void Joystick::OnStartControl() {
    if (RectTransform* h = Handle()) {
        h->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        h->SetAnchoredPosition(Vec2(0));
    }
    if (_floating)
        if (RectTransform* b = Background()) b->Object().SetActive(false);
}

void Joystick::OnDisabled() {
    Release();
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screen) {
    auto* zone = Object().GetComponent<RectTransform>();
    RectTransform* bg = Background();
    if (!zone || !bg) return Vec2(0);
    Vec2 local = zone->WorldToLocal(screen);
    UiRect r = zone->Rect();
    // Measured from the background's anchor, so its two anchors must coincide. In a zone from
    // (-200, -100) to (200, 100) with the anchor at (0, 0), local (50, 20) becomes (250, 120).
    return local - (r.min + bg->AnchorMin() * r.Size());
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (_pointerId >= 0) return;  // another finger holds it
    _pointerId = e.pointerId;
    e.useDragThreshold = false;
    if (_floating)
        if (RectTransform* b = Background()) {
            // Must come before OnDrag, which measures from the background's centre: with a centred
            // pivot the press then starts at zero input.
            b->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.position));
            b->Object().SetActive(true);
        }
    OnDrag(e);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.pointerId != _pointerId) return;
    RectTransform* bg = Background();
    if (!bg) return;
    Vec3 corners[4];
    bg->WorldCorners(corners);
    Vec2 center = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
    Vec2 radius = (Vec2(corners[2]) - Vec2(corners[0])) * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 input = (e.position - center) / radius;
    // The unused axis is dropped before the length is taken, so it cannot help a drag past the
    // dead zone: (0.6, 0.8) counts as 0.6, not 1.
    if (_axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (_axisOptions == AxisOptions::Vertical) input.x = 0;
    float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : Vec2(0), radius);
    if (RectTransform* h = Handle()) h->SetAnchoredPosition(_input * bg->Rect().Size() * 0.5f * _handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    // The dead zone cuts but does not rescale: at 0.2, a magnitude of 0.2 gives zero and 0.3 stays
    // 0.3.
    if (magnitude > _deadZone) {
        if (magnitude > 1)
            _input = normalised;
        else
            _input = normalised * magnitude;
    } else {
        _input = Vec2(0);
    }
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != _pointerId) return;
    Release();
}

void Joystick::Release() {
    _pointerId = -1;
    _input = Vec2(0);
    if (RectTransform* h = Handle()) h->SetAnchoredPosition(Vec2(0));
    if (_floating)
        if (RectTransform* b = Background(); b && !b->Object().IsDestroyed()) b->Object().SetActive(false);
}

float Joystick::Snap(float value, int axis) const {
    if (value == 0) return 0;
    // Snapped to the axis that dominates: a diagonal keeps both, a near-straight drag keeps one.
    float other = axis == 0 ? _input.y : _input.x;
    float angle = std::atan2(std::fabs(other), std::fabs(value)) * Rad2Deg;
    // Input (0.3, 0.9) lies about 72 degrees from x and 18 from y, so x snaps to 0 and y to 1.
    if (angle > 67.5f) return 0;
    return value > 0 ? 1.f : -1.f;
}

}  // namespace hf
