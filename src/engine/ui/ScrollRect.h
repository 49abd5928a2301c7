#pragma once
// A view that a finger scrolls: its content moves under a clipped viewport and glides on after a flick.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace hf {

class RectTransform;

/// Drags its content within the viewport (clipped by a `RectMask` there) and keeps it covering the
/// viewport. After a release the content glides on and slows down by `_decelerationRate` a second.
class ScrollRect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDisabled() override;
    void OnLateFrame() override;

    RectTransform* Content() const;
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Viewport() const;
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }
    /// 0 at the bottom of the content, 1 at its top.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

private:
    /// The movement that brings the content back over the viewport.
    Vec2 Overshoot();
    Vec2 Mask(Vec2 v) const { return {_horizontal ? v.x : 0, _vertical ? v.y : 0}; }

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    int _pointerId = -1;
    Vec2 _pointerStart{0}, _contentStart{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

}  // namespace hf
