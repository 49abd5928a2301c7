/*
 * Ties a button's click to entering the game loop state, connecting on enable and disconnecting on
 * disable so that a disabled component doesn't react.
 */
#include "game/ui/lobby/RestartButton.h"

#include "engine/ui/Selectable.h"
#include "game/flow/GameStateConductor.h"

namespace hive {

void RestartButton::Describe(hf::Fields& fields) {
    fields.Required("_button", _button);
    fields.Constructor(this, &RestartButton::Constructor);
}

void RestartButton::Constructor(IGameStateConductor& gameStateConductor) {
    _gameStateConductor = &gameStateConductor;
}

void RestartButton::OnEnabled() {
    // The flag keeps repeated enables from connecting twice. Without a conductor nothing is
    // connected, so a click finds the pointer set.
    if (_isSubscribed || !_gameStateConductor) return;
    _button->Clicked.Connect(this, &RestartButton::LoadState);
    _isSubscribed = true;
}

void RestartButton::OnDisabled() {
    if (!_isSubscribed) return;
    if (auto* button = _button.TryGet()) button->Clicked.Disconnect(this, &RestartButton::LoadState);
    _isSubscribed = false;
}

void RestartButton::LoadState() {
    _gameStateConductor->EnterGameLoopState();
}

}  // namespace hive
