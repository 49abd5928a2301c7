/*
 * Runs the pause window and the question it opens before a restart. Injection fills the services
 * and connects the pause buttons, Init then plays the opening and fills the perk slots, and each
 * button handler checks _isClosed before acting. Continue only asks for the play state, while Hide
 * is what marks the window closed and starts its animation. The restart question is a separate
 * window: PauseWindow keeps a reference to it, hands it a callback and takes it down in Hide.
 */
#include "game/ui/windows/PauseWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/flow/GameStateConductor.h"
#include "game/ui/BattleStateSwitch.h"
#include "game/ui/perks/PerkSlotsContainerView.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

// The base call registers the Deactivate action that the end of the hide clip looks for; without
// it the window would stay after PlayHide.
void PauseWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_panel", _panel);
    fields.Required("_perkSlotsContainer", _perkSlotsContainer);
    fields.Required("_continueButton", _continueButton);
    fields.Required("_settingsButton", _settingsButton);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_restartButton", _restartButton);
    // Constructor already uses the button references, so the fields above have to be filled before
    // it runs.
    fields.Constructor(this, &PauseWindow::Constructor);
}

void PauseWindow::Constructor(IBattleStateSwitch& battleStateMachine, IWindowService& windowService,
                              IGameStateConductor& gameStateConductor, IVibrationService& vibrationService,
                              ISoundEffectService& soundEffectService, IAnalyticsTracker& analytics) {
    _battleStateMachine = &battleStateMachine;
    _windowService = &windowService;
    _gameStateConductor = &gameStateConductor;
    _vibrationService = &vibrationService;
    _soundEffectService = &soundEffectService;
    _analytics = &analytics;
    _continueButton->Clicked.Connect(*this, [this] { Continue(); });
    _closeButton->Clicked.Connect(*this, [this] { Continue(); });
    _restartButton->Clicked.Connect(*this, [this] { TryRestart(); });
    _settingsButton->Clicked.Connect(*this, [this] { OpenSettingsWindow(); });
}

// Needs the injected services, so it runs after Constructor.
void PauseWindow::Init() {
    _analytics->TrackPauseOpen();
    _soundEffectService->Whoosh();
    // Hide sets this flag, and while it is set Continue, TryRestart and OpenSettingsWindow return
    // at once.
    _isClosed = false;
    _perkSlotsContainer->InitSlots();
    _perkSlotsContainer->Subscribe();
    ScalePanel(*_panel);
}

// Leaves _isClosed alone, since the window counts as open until Hide is called.
void PauseWindow::Continue() {
    if (_isClosed) return;
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    _analytics->TrackPauseContinue();
    _battleStateMachine->EnterPlayBattleState();
}

void PauseWindow::TryRestart() {
    // A second finger on restart while the question is open asks it once.
    if (_isClosed || (_exitWindow && !_exitWindow->IsClosed())) return;
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    // The component is dereferenced unchecked, so the template for this id must carry an
    // ExitGameWindow on the object that Open returns.
    auto& exitWindow =
        *_windowService->Open(WindowTypeId::ExitGameWindow).Object().GetComponent<ExitGameWindow>();
    // Kept so that the guard above can see an open question and Hide can take it down.
    _exitWindow = &exitWindow;
    // The question may outlive this window by a frame (two fingers, one on continue): its answer uses
    // the services alone.
    exitWindow.Init([analytics = _analytics, conductor = _gameStateConductor] {
        // Tracked before the conductor is told, so the event is recorded before the restart
        // begins.
        analytics->TrackFlowRestart("pause");
        conductor->OnGameRestart();
    });
}

void PauseWindow::OpenSettingsWindow() {
    // One settings window at a time (a double tap opened two), and none once this window is going.
    if (_isClosed || _settingsWindow) return;
    // SettingsWindow sets itself up on injection, so no Init call follows. Nothing here clears the
    // reference, so opening settings again relies on it reading as empty once that window is
    // destroyed.
    _settingsWindow = &_windowService->Open(WindowTypeId::SettingsWindow).Object();
}

void PauseWindow::Hide() {
    _soundEffectService->Whoosh();
    // Set before the animation starts, so taps during the hide animation do nothing.
    _isClosed = true;
    PlayHide(*_animator);
    // The restart question goes with the window it came from.
    if (_exitWindow && !_exitWindow->IsClosed()) _exitWindow->Hide();
}

void ExitGameWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_panel", _panel);
    fields.Required("_confirmButton", _confirmButton);
    fields.Required("_closeButton", _closeButton);
    fields.Constructor(this, &ExitGameWindow::Constructor);
}

// Only stores the services; the buttons are connected in Init, together with the callback they
// lead to.
void ExitGameWindow::Constructor(ISoundEffectService& soundEffectService,
                                 IVibrationService& vibrationService) {
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
}

void ExitGameWindow::Init(std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    _confirmButton->Clicked.Connect(*this, [this] { Confirm(); });
    _closeButton->Clicked.Connect(*this, [this] { Hide(); });
    ScalePanel(*_panel);
    _soundEffectService->Whoosh();
}

// Leaves _isClosed false, so PauseWindow::TryRestart keeps refusing a second question while the
// restart is under way.
void ExitGameWindow::Confirm() {
    // A restart is on its way once confirmed; the scene change replaces this window.
    if (_isClosed || _isConfirmed) return;
    // Set before the callback runs, so a further tap, or a call from inside the callback, cannot
    // run it twice.
    _isConfirmed = true;
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    // Calling an empty std::function throws, so a missing callback is skipped.
    if (_onConfirm) _onConfirm();
}

// Reached from the close button and from PauseWindow::Hide. After a confirmation it does nothing,
// so the question stays up until the scene changes.
void ExitGameWindow::Hide() {
    if (_isConfirmed) return;
    _soundEffectService->Click();
    _soundEffectService->Whoosh();
    _vibrationService->Selection(false);
    _isClosed = true;
    PlayHide(*_animator);
}

}  // namespace hive
