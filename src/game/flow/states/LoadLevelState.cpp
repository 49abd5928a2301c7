/*
 * Shows the curtain, loads the selected level's scene and, once the loader calls back, builds the
 * area and the UI root before entering `GameLoopState`.
 */
#include "game/flow/states/LoadLevelState.h"

#include "game/ui/UIFactory.h"

#include "engine/core/Error.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/GameLoopState.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/profile/LevelManagerService.h"

namespace hive {

void LoadLevelState::Enter() {
    const LevelStaticData* level = _levelManager.CurrentLevelStaticData();
    if (!level) throw hf::InvalidOperationError("no level is selected to load");
    std::string sceneName = level->SceneName;
    _analytics.TrackSceneLoadStart(sceneName);
    _curtain.Show(ILoadingCurtain::LoadingType::SceneLoad);
    // The name is captured by value, so the callback has its own copy however late it runs; `this`
    // is a plain pointer, so the state must still exist then.
    _sceneLoader.Load(sceneName, [this, sceneName] { OnLevelLoad(sceneName); });
}

void LoadLevelState::OnLevelLoad(const std::string& sceneName) {
    _analytics.TrackSceneLoadEnd(sceneName);
    InitGameWorld();
    _stateMachine.Enter<GameLoopState>();
}

void LoadLevelState::InitGameWorld() {
    _areaContext.Construct(_gameFactory);
    _uiFactory.CreateUiRoot();
}

void LoadLevelState::Exit() {
    _curtain.Hide();
}

}  // namespace hive
