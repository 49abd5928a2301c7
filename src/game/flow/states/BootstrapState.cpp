/*
 * Brackets the initial scene load with analytics marks, then enters LoadProgressState from the
 * loader's callback, some frames after Enter has returned.
 */
#include "game/flow/states/BootstrapState.h"

#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/StaticDataService.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/LoadProgressState.h"

namespace hive {

void BootstrapState::Enter() {
    AnalyticsBootstrap::EnsureInitialized();
    _analytics.TrackGameLoadStart();
    _curtain.Show(ILoadingCurtain::LoadingType::GameLoad);
    LoadGame();
}

void BootstrapState::LoadGame() {
    // The callback captures this, so the state object must stay alive until the load has finished.
    _sceneLoader.Load(_staticData.GameConfig().InitialScene, [this] { OnLevelLoad(); });
}

void BootstrapState::OnLevelLoad() {
    _analytics.TrackGameLoadEnd();
    _stateMachine.Enter<LoadProgressState>();
}

}  // namespace hive
