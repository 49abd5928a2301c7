/*
 * Runs a highlight step for exactly one button and completes it on the button's click. Show finds
 * and checks the button first, and only then dims the screen, places the hand and connects to the
 * click. Hide undoes these in turn.
 */
#include "game/ui/tutorials/PressButtonTutorialViewer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "game/ui/tutorials/TapButtonHandHintViewer.h"

namespace hive {

void PressButtonTutorialViewer::Describe(hf::Fields& fields) {
    HighlightElementsTutorialViewer::Describe(fields);
    fields.Required("handHintViewer", handHintViewer);
}

bool PressButtonTutorialViewer::CanBePressed(const hf::Button& button) {
    // Destruction is tested first, so the later checks are not made on a destroyed button.
    return !button.IsDestroyed() && button.Enabled() && button.Object().ActiveInHierarchy() &&
           button.IsInteractable();
}

void PressButtonTutorialViewer::Show() {
    // A step whose button is gone or cannot be pressed is passed over before anything dims the screen.
    hf::Button* button = nullptr;
    if (_targetElements.size() == 1) {
        if (hf::SceneObject* element = _targetElements.front().TryGet()) {
            button = element->GetComponent<hf::Button>();
            // A button on the element itself is preferred to one among its children.
            if (!button) button = element->GetComponentInChildren<hf::Button>(true);
            if (!button) throw hf::InvalidOperationError(element->Name() + " is not Button!");
        }
    }
    if (_targetElements.size() > 1) throw hf::InvalidOperationError("To many buttons assigned!");
    // An empty target list or a vanished element also ends up here, with no button, and counts as
    // completed.
    if (!button || !CanBePressed(*button)) {
        _isCompleted = true;
        Object().SetActive(false);
        return;
    }
    HighlightElementsTutorialViewer::Show();
    _button = button;
    handHintViewer->Init(button->Object());
    _clickConnection = button->Clicked.Connect(*this, [this] { OnComplete(); });
}

void PressButtonTutorialViewer::Hide() {
    HighlightElementsTutorialViewer::Hide();
    // The button may be gone, or never set if the step was passed over.
    if (hf::Button* button = _button.TryGet()) button->Clicked.Disconnect(_clickConnection);
    _clickConnection = {};
    if (TapButtonHandHintViewer* hand = handHintViewer.TryGet()) hand->Object().SetActive(false);
}

}  // namespace hive
