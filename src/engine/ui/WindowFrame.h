#pragma once
// The shared window look's motion: a panel that pops in and out over a dimmed screen.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {

class CanvasGroup;
class RectTransform;

/// Pops its panel in when switched on (scale 0.8 to 1 and fade in over `_duration` of unscaled time) and
/// out on `Hide`, then raises `Hidden` and runs `_onHidden` (where a window binds its `Deactivate`).
/// An animator clip can take over by switching `_playOnEnable` off and calling `Hide` no more.
class WindowFrame : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

    void Show();
    void Hide();
    bool IsShown() const { return _state == State::Shown; }
    bool IsAnimating() const { return _state == State::Showing || _state == State::Hiding; }
    Signal<> Shown;
    Signal<> Hidden;

private:
    enum class State { Hidden, Showing, Shown, Hiding };
    void Apply(float t);

    Ref<RectTransform> _panel;
    Ref<CanvasGroup> _group;
    float _duration = 0.2f;
    bool _playOnEnable = true;
    std::vector<ActionBinding> _onHidden;
    State _state = State::Shown;
    float _time = 0;
};

}  // namespace hf
