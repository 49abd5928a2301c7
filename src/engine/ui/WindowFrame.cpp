/*
 * Moves a panel between 0.8 and full scale, and a canvas group between clear and opaque, through
 * four states. Show and Hide set the state and restart the clock; OnFrame advances it on unscaled
 * time, and Apply turns the progress into scale and alpha. At full progress the state settles
 * before the signal is raised, so a listener already reads the final one.
 */
#include "engine/ui/WindowFrame.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hf {

void WindowFrame::Describe(Fields& fields) {
    fields.Optional("_panel", _panel);
    fields.Optional("_group", _group);
    fields.Optional("_duration", _duration);
    fields.Optional("_playOnEnable", _playOnEnable);
    fields.Optional("_onHidden", _onHidden);
    fields.Action("Show", this, &WindowFrame::Show);
    fields.Action("Hide", this, &WindowFrame::Hide);
}

void WindowFrame::OnEnabled() {
    if (_playOnEnable) Show();
}

void WindowFrame::Show() {
    _state = State::Showing;
    _time = 0;
    Apply(0);
}

void WindowFrame::Hide() {
    if (_state == State::Hidden || _state == State::Hiding) return;
    _state = State::Hiding;
    _time = 0;
}

void WindowFrame::Apply(float t) {
    // Ease out: quick at first, settling at the end.
    float e = 1 - (1 - t) * (1 - t);
    if (RectTransform* panel = _panel.TryGet())
        panel->Object().SetLocalScale(Vec3(0.8f + 0.2f * e, 0.8f + 0.2f * e, 1));
    if (CanvasGroup* g = _group.TryGet()) {
        g->SetAlpha(e);
        // A window that is leaving takes no more touches; one that is arriving already blocks them.
        g->SetInteractable(_state != State::Hiding);
    }
}

void WindowFrame::OnFrame() {
    if (!IsAnimating()) return;
    _time += GetTime().unscaledDeltaTime;
    // A duration of zero or less finishes on the next frame. Halfway through, t is 0.5, e is 0.75
    // and the scale 0.95, in both directions.
    float t = _duration > 0 ? Clamp01(_time / _duration) : 1;
    Apply(_state == State::Showing ? t : 1 - t);
    if (t < 1) return;
    if (_state == State::Showing) {
        _state = State::Shown;
        Shown();
    } else {
        _state = State::Hidden;
        Hidden();
        for (auto& b : _onHidden) b.Invoke();
    }
}

}  // namespace hf
