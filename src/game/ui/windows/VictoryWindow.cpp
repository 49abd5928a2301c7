/*
 * Drives the two end-of-level windows, one for a win and one for a loss. In both, Constructor
 * stores the services and hides the restart button, Init plays the feedback and hands the reward
 * to the stats panel, and a routine shows the panel and brings the restart button back when it has
 * finished. The first accepted click sets _isClosed, and later ones are dropped. Neither window
 * plays a hide animation.
 */
#include "game/ui/windows/VictoryWindow.h"

#include "engine/ui/Selectable.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/LevelStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/flow/GameStateConductor.h"
#include "game/ui/BattleStateSwitch.h"
#include "game/ui/windows/LevelEndStatsInfoPanel.h"

namespace hive {

void VictoryWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_pivot", _pivot);
    fields.Required("_restartButton", _restartButton);
    fields.Required("_endStatsInfoPanel", _endStatsInfoPanel);
    fields.Constructor(this, &VictoryWindow::Constructor);
}

void VictoryWindow::Constructor(IGameStateConductor& gameStateConductor,
                                ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                                IAnalyticsTracker& analytics) {
    _gameStateConductor = &gameStateConductor;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _analytics = &analytics;
    _restartButton->Clicked.Connect(*this, [this] { Restart(); });
    // Hidden here rather than in Init, so the button is not offered before the reward has been
    // shown.
    _restartButton->Object().SetActive(false);
}

void VictoryWindow::Init(const RewardContainer& reward) {
    _soundEffectService->Victory();
    _vibrationService->MediumImpact(false);
    ScalePanel(*_pivot);
    // The panel must have its reward before ShowRoutine calls Show on it.
    _endStatsInfoPanel->Init(reward);
    StartRoutine(ShowRoutine());
}

// Runs across frames: it starts the panel, waits until the panel reports that it is done, and only
// then offers the restart.
hf::Routine VictoryWindow::ShowRoutine() {
    _endStatsInfoPanel->Show();
    co_await hf::Until([this] { return _endStatsInfoPanel->IsShowed(); });
    _restartButton->Object().SetActive(true);
}

void VictoryWindow::Restart() {
    // The scene changes later in the frame; a second click must not restart twice.
    if (_isClosed) return;
    // Set before the calls below, so a click arriving while they run is ignored as well.
    _isClosed = true;
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
    _analytics->TrackFlowRestart("victory");
    _gameStateConductor->OnGameRestart();
}

void LoseWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_restartButton", _restartButton);
    fields.Required("_continueButton", _continueButton);
    fields.Required("_endStatsInfoPanel", _endStatsInfoPanel);
    fields.Required("_pivot", _pivot);
    fields.Constructor(this, &LoseWindow::Constructor);
}

void LoseWindow::Constructor(IGameStateConductor& gameStateConductor, ILevelStateSwitch& levelStateMachine,
                             IVibrationService& vibrationService, ISoundEffectService& soundEffectService,
                             IAnalyticsTracker& analytics) {
    _gameStateConductor = &gameStateConductor;
    _levelStateMachine = &levelStateMachine;
    _vibrationService = &vibrationService;
    _soundEffectService = &soundEffectService;
    _analytics = &analytics;
    _restartButton->Clicked.Connect(*this, [this] { Restart(); });
    // Only restart waits for the panel. Continue is not hidden here, so the player need not wait
    // for the count to finish.
    _restartButton->Object().SetActive(false);
    _continueButton->Clicked.Connect(*this, [this] { Continue(); });
}

// Takes the same steps as the victory window, but starts the routine before scaling the panel.
void LoseWindow::Init(const RewardContainer& rewardContainer) {
    _soundEffectService->Lose();
    _vibrationService->MediumImpact(false);
    _endStatsInfoPanel->Init(rewardContainer);
    StartRoutine(ShowRoutine());
    ScalePanel(*_pivot);
}

hf::Routine LoseWindow::ShowRoutine() {
    // Waiting a frame lets Init finish, including its ScalePanel call, before the panel starts to
    // show.
    co_await hf::NextFrame{};
    _endStatsInfoPanel->Show();
    co_await hf::Until([this] { return _endStatsInfoPanel->IsShowed(); });
    _restartButton->Object().SetActive(true);
}

// Shares _isClosed with Continue, so whichever is clicked first wins: after a continue, a click on
// restart does nothing.
void LoseWindow::Restart() {
    if (_isClosed) return;
    _isClosed = true;
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
    _analytics->TrackFlowRestart("lose");
    _gameStateConductor->OnGameRestart();
}

void LoseWindow::Continue() {
    // Once a restart or a continue is on its way, the window only waits to be destroyed.
    if (_isClosed) return;
    _isClosed = true;
    _soundEffectService->Click();
    _vibrationService->SoftImpact(false);
    // Resumes through the level state machine rather than the conductor, and tracks no restart
    // event.
    _levelStateMachine->EnterContinueLevelState();
}

}  // namespace hive
