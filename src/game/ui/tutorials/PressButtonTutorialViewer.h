#pragma once
// A tutorial step that lifts one button, points a tapping hand at it and ends when it is pressed.
#include "engine/core/Signal.h"
#include "game/ui/tutorials/HighlightElementsTutorialViewer.h"

namespace hf {
class Button;
}

namespace hive {

class TapButtonHandHintViewer;

/// Completes when the lifted button is pressed. A button that is gone, hidden or cannot be pressed (the
/// wallet cannot pay, the weapon is at its top level) would hold the lobby for good, so the step is
/// passed over at once.
class PressButtonTutorialViewer : public HighlightElementsTutorialViewer {
public:
    void Describe(hf::Fields& fields) override;
    void Show() override;
    void Hide() override;

    /// Whether a player could press `button` now.
    static bool CanBePressed(const hf::Button& button);

protected:
    hf::Ref<TapButtonHandHintViewer> handHintViewer;

private:
    hf::Ref<hf::Button> _button;
    hf::Connection _clickConnection;
};

}  // namespace hive
