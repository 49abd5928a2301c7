#include "game/flow/states/LobbyState.h"

#include "game/ui/UIFactory.h"

#include "engine/scene/Runtime.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/SceneLoader.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/WeaponsService.h"

namespace hive {

void LobbyState::Enter() {
    _uiFactory.ResetContainers();
    _runtime.SetTimeScale(1);
    _analytics.TrackSceneLoadStart(LobbyScene);
    _curtain.Show(ILoadingCurtain::LoadingType::SceneLoad);
    ValidateWeapons();
    _sceneLoader.Load(LobbyScene, [this] { OnLevelLoad(); });
}

void LobbyState::ValidateWeapons() {
    int progress = _levelManager.LevelProgress();
    for (auto& [type, weapon] : _weaponsService.AllWeapons())
        if (!_weaponsService.IsWeaponUnlocked(type) && progress >= weapon->UnlockCondition.LevelToUnlock)
            _weaponsService.UnlockWeapon(type);
}

void LobbyState::OnLevelLoad() {
    _analytics.TrackSceneLoadEnd(LobbyScene);
    InitHud();
    _curtain.Hide();
    _analytics.TrackLobbyEnter();
}

void LobbyState::InitHud() {
    // The lobby's own display joins here once it exists.
    _uiFactory.CreateUiRoot();
}

}  // namespace hive
