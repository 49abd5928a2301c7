/*
 * Takes a window through opening, confirming and hiding. Init stores the confirmation and wires
 * the buttons, Close starts the hide animation, and Deactivate destroys the object or switches it
 * off. _isClosed lets one opening be closed and confirmed once.
 */
#include "game/ui/windows/InfoWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"

namespace hive {

void InfoWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_panel", _panel);
    fields.Required("_confirmButton", _confirmButton);
    fields.Required("_closeButton", _closeButton);
    fields.Optional("_destroyAfterHide", _destroyAfterHide);
    fields.Constructor(this, &InfoWindow::Constructor);
}

void InfoWindow::Constructor(ISoundEffectService& soundEffectService, IVibrationService& vibrationService) {
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
}

void InfoWindow::Init(std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    _confirmButton->Clicked.Connect(*this, [this] { Close(); });
    _closeButton->Clicked.Connect(*this, [this] { Close(); });
    ScalePanel(*_panel);
}

// Does nothing while the object is still active, which includes the time of a running hide. Once
// Deactivate has switched it off, the reset flag lets Close work again.
void InfoWindow::Open() {
    if (Object().ActiveSelf()) return;
    _soundEffectService->Whoosh();
    Object().SetActive(true);
    _isClosed = false;
}

void InfoWindow::Close() {
    if (_isClosed) return;
    _soundEffectService->Whoosh();
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    // Set before the confirmation runs, so a callback that calls Close again returns at the guard.
    _isClosed = true;
    PlayHide(*_animator);
    if (_onConfirm) _onConfirm();
}

void InfoWindow::Deactivate() {
    if (_destroyAfterHide)
        Object().Destroy();
    else
        Object().SetActive(false);
}

}  // namespace hive
