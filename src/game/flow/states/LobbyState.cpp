/*
 * Prepares the lobby in two steps around the scene load. `Enter` resets the UI containers and the
 * time scale and unlocks weapons; the load callback then builds the HUD and hides the curtain.
 */
#include "game/flow/states/LobbyState.h"

#include "game/ui/UIFactory.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/SceneLoader.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/TutorialService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/lobby/LobbyHud.h"

namespace hive {

void LobbyState::Enter() {
    _uiFactory.ResetContainers();
    _runtime.SetTimeScale(1);
    _analytics.TrackSceneLoadStart(LobbyScene);
    _curtain.Show(ILoadingCurtain::LoadingType::SceneLoad);
    ValidateWeapons();
    _sceneLoader.Load(LobbyScene, [this] { OnLevelLoad(); });
}

// Runs before the HUD is built, so the lobby opens with the new weapons. The limit is inclusive:
// at progress 3 a weapon with `LevelToUnlock` 3 is unlocked and one with 4 is not.
void LobbyState::ValidateWeapons() {
    int progress = _levelManager.LevelProgress();
    for (auto& [type, weapon] : _weaponsService.AllWeapons())
        if (!_weaponsService.IsWeaponUnlocked(type) && progress >= weapon->UnlockCondition.LevelToUnlock)
            _weaponsService.UnlockWeapon(type);
}

void LobbyState::OnLevelLoad() {
    _analytics.TrackSceneLoadEnd(LobbyScene);
    InitHud();
    // Hidden here and not in `Exit`, which is empty, since the lobby stays the current state after
    // loading.
    _curtain.Hide();
    _analytics.TrackLobbyEnter();
}

void LobbyState::InitHud() {
    _uiFactory.CreateUiRoot();
    bool tutorials = _tutorialService.CanShow(TutorialTypeID::ShowCollectSkillWindow) ||
                     _tutorialService.CanShow(TutorialTypeID::WeaponUpgrade);
    LobbyHud& hud = tutorials ? _uiFactory.CreateLobbyHudWithTutorials() : _uiFactory.CreateLobbyHud();
    // With a camera in the scene both canvases draw through it, in front of the scene's backdrop.
    auto* render = _runtime.FindModule<hf::RenderSystem>();
    // Without a render module or a camera, both canvases keep their mode.
    if (render && !render->Cameras().empty()) {
        if (hf::Canvas* root = _uiFactory.UiRoot()) root->SetMode(hf::CanvasMode::Camera);
        if (auto* canvas = hud.Object().GetComponent<hf::Canvas>()) canvas->SetMode(hf::CanvasMode::Camera);
    }
    hud.Init();
}

}  // namespace hive
