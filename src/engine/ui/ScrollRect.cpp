/*
 * Scrolls a content rectangle under a viewport, by dragging and then by gliding. A drag remembers
 * where the pointer and the content began, and each move places the content from those two points.
 * The late frame derives a velocity from the content's movement during a drag and spends it after
 * release. Drags and glides are followed by the same correction, which pulls the content back over
 * the viewport on the axes that scroll.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace hf {

void ScrollRect::Describe(Fields& fields) {
    fields.Required("_content", _content);
    fields.Optional("_viewport", _viewport);
    fields.Optional("_horizontal", _horizontal);
    fields.Optional("_vertical", _vertical);
    fields.Optional("_inertia", _inertia);
    fields.Optional("_decelerationRate", _decelerationRate);
}

RectTransform* ScrollRect::Content() const {
    return _content.TryGet();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.TryGet()) return v;
    return Object().GetComponent<RectTransform>();
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    // While one pointer drags, a second one cannot take over and reset the start points.
    if (!content || !viewport || _dragging) return;
    _dragging = true;
    _pointerId = e.pointerId;
    _velocity = Vec2(0);
    // Measured in the viewport's space, because the content's own space moves with the drag.
    _pointerStart = viewport->WorldToLocal(e.position);
    _contentStart = content->AnchoredPosition();
    _lastPosition = _contentStart;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!_dragging || e.pointerId != _pointerId || !content || !viewport) return;
    Vec2 local = viewport->WorldToLocal(e.position);
    // Placed from the start of the drag, not from the last event, so corrections at an edge do not
    // add up.
    content->SetAnchoredPosition(_contentStart + Mask(local - _pointerStart));
    // Dragged content stays over the viewport.
    content->SetAnchoredPosition(content->AnchoredPosition() + Overshoot());
}

void ScrollRect::OnEndDrag(const PointerEvent& e) {
    if (e.pointerId != _pointerId) return;
    _dragging = false;
    _pointerId = -1;
    // With inertia the velocity stays, and `OnLateFrame` glides on with it.
    if (!_inertia) _velocity = Vec2(0);
}

void ScrollRect::OnDisabled() {
    // A drag left open here would make `OnBeginDrag` refuse every later one.
    _dragging = false;
    _pointerId = -1;
    _velocity = Vec2(0);
}

// Needs both content and viewport, which callers check first. The result is in viewport units.
Vec2 ScrollRect::Overshoot() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    UiRect view = viewport->Rect();
    Vec3 corners[4];
    content->WorldCorners(corners);
    Vec2 lo = viewport->WorldToLocal(Vec2(corners[0])), hi = viewport->WorldToLocal(Vec2(corners[2]));
    UiRect c{glm::min(lo, hi), glm::max(lo, hi)};
    Vec2 d{0};
    // Along x the content keeps its left edge in view; along y its top.
    if (c.Width() <= view.Width())
        d.x = view.min.x - c.min.x;
    else if (c.min.x > view.min.x)
        d.x = view.min.x - c.min.x;
    else if (c.max.x < view.max.x)
        d.x = view.max.x - c.max.x;
    // A content 60 high in a view from 0 to 100, with its top at 60, moves up by 40. One 300 high
    // with its bottom at 20 moves down by 20.
    if (c.Height() <= view.Height())
        d.y = view.max.y - c.max.y;
    else if (c.max.y < view.max.y)
        d.y = view.max.y - c.max.y;
    else if (c.min.y > view.min.y)
        d.y = view.min.y - c.min.y;
    return Mask(d);
}

void ScrollRect::OnLateFrame() {
    RectTransform* content = Content();
    if (!content || !Viewport()) return;
    float dt = GetTime().unscaledDeltaTime;
    // The velocity below divides by `dt`.
    if (dt <= 0) return;
    Vec2 pos = content->AnchoredPosition();
    if (_dragging) {
        Vec2 v = (pos - _lastPosition) / dt;
        // Blends in the newest speed, about a sixth of it at 60 frames a second and all of it from
        // 0.1 s, so one uneven frame does not decide the flick.
        _velocity = glm::mix(_velocity, v, std::min(1.f, dt * 10));
    } else if (_inertia && glm::length(_velocity) > 0) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 600
        // falls to 81 after one second, however many frames that took.
        _velocity *= std::pow(_decelerationRate, dt);
        // The decay alone would only approach zero.
        if (glm::length(_velocity) < 1) _velocity = Vec2(0);
        content->SetAnchoredPosition(pos + Mask(_velocity * dt));
        Vec2 over = Overshoot();
        // A corrected axis has reached its edge, so its glide ends while the other goes on.
        if (over.x != 0) _velocity.x = 0;
        if (over.y != 0) _velocity.y = 0;
        content->SetAnchoredPosition(content->AnchoredPosition() + over);
    }
    _lastPosition = content->AnchoredPosition();
}

float ScrollRect::VerticalNormalizedPosition() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return 0;
    float range = content->Rect().Height() - viewport->Rect().Height();
    if (range <= 0) return 1;
    Vec2 before = content->AnchoredPosition();
    // Pushed far down, the content makes `Overshoot` return the way back to its top edge. The old
    // position is restored right after.
    content->SetAnchoredPosition(before + Vec2(0, -1e6f));
    Vec2 top = content->AnchoredPosition() + Overshoot();  // position with the top edge at the top
    content->SetAnchoredPosition(before);
    // With a range of 200 and the top position at 0, a content moved up to 50 gives 0.75.
    return Clamp01(1 - (before.y - top.y) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    float range = std::max(0.f, content->Rect().Height() - viewport->Rect().Height());
    Vec2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(before + Vec2(0, -1e6f));
    Vec2 top = content->AnchoredPosition() + Overshoot();
    // 1 gives the top position and 0 lies a full range above it; this also overwrites the trial
    // position.
    content->SetAnchoredPosition({before.x, top.y + (1 - Clamp01(value)) * range});
    _velocity = Vec2(0);
}

}  // namespace hf
