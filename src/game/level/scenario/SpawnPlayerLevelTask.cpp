/*
 * Plays the opening as a chain of steps driven by ticks and by the capsule's signals. ActivateTask
 * makes the capsule, hides the player's model in it, stops game time and turns input off.
 * UpdateTime then waits and activates the capsule; its landing restarts time and shows the model,
 * and its deactivation brings up the move hint and turns input on. UpdateTime polls that hint and
 * calls Complete, which puts the model back on the player and wakes the enemies. Subscribe needs
 * the capsule, so it has an effect only after ActivateTask has stored one.
 */
#include "game/level/scenario/SpawnPlayerLevelTask.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/scenario/CutSceneLevelTask.h"
#include "game/level/scenario/ShowMoveTutorialWaiter.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/level/views/HealthView.h"

namespace hive {

// The act is kept as a weak reference, so later code checks it with TryGet and has a fallback for
// when it is gone.
SpawnPlayerLevelTask::SpawnPlayerLevelTask(IPlayerService& playerService, ICameraService& cameraService,
                                           SpawnPlayerAct& cutSceneAct)
    : _spawnPlayerAct(cutSceneAct), _playerService(playerService), _cameraService(cameraService) {}

// Defined here because the header only forward-declares ShowMoveTutorialWaiter, and unique_ptr
// needs the complete type to delete it.
SpawnPlayerLevelTask::~SpawnPlayerLevelTask() = default;

void SpawnPlayerLevelTask::ActivateTask() {
    _showMoveTutorialWaiter.reset();
    _timer = 0;
    SpawnPlayerScenarioObject& capsule = GameFactory().CreateSpawnObject();
    PlayerSpawnPoint* spawnPoint =
        LevelLoopService().AreaContext().SpawnPointsContainer().GetPlayerSpawnPoint();
    if (!spawnPoint) throw hf::InvalidOperationError("the area has no player spawn point");
    capsule.Object().SetPosition(spawnPoint->Object().Position());
    _spawnObject = capsule;

    // Starts from defaults, so nothing remains of an earlier activation and a missing act still
    // gives a usable shot.
    _cameraAccentConfig = CutSceneCameraAccentConfig{};
    if (auto* act = _spawnPlayerAct.TryGet()) {
        const CutSceneCameraAccentConfig& shot = act->CameraAccentConfig;
        _cameraAccentConfig.Offset = shot.Offset;
        _cameraAccentConfig.Rotation = shot.Rotation;
        _cameraAccentConfig.MoveToTargetTime = shot.MoveToTargetTime;
        _cameraAccentConfig.AccentTime = shot.AccentTime;
        _cameraAccentConfig.IsTargetPickableItem = shot.IsTargetPickableItem;
        _cameraAccentConfig.ActivateScenarioObjectsWhenCameraInTarget =
            shot.ActivateScenarioObjectsWhenCameraInTarget;
    }
    // The target is the capsule created above, which the act's own data cannot name.
    _cameraAccentConfig.Target = capsule.TargetTransform;

    LevelTask::ActivateTask();

    if (Player* player = _playerService.Player()) {
        if (hf::SceneObject* visual = player->Visual()) {
            // The local pose must be read before the model changes parent, because Complete uses
            // it to seat the model on the player again.
            _visualLocalPosition = visual->LocalPosition();
            _visualLocalRotation = visual->LocalRotation();
            visual->SetActive(false);
            visual->SetParent(capsule.LiftTransform.TryGet(), false);
            visual->SetLocalPosition(hf::Vec3(0));
        }
        // His health bar stays over the spot he stands on, which the capsule covers until he steps out.
        if (HealthView* bar = player->HealthBar()) bar->Object().SetActive(false);
        player->ControlHub().FullDeactivate();
        // Twice the balance value: a configured radius of 3 becomes 6.
        player->PickableCollector().SetRadius(
            2 * StaticData().Balance().DefaultParameters.Player.PickableMagnetRadius);
    }
    SetGameTimeScale(_spawnPlayerAct.TryGet(), 0);
    _playerService.InputService().Disable();
    CameraRig(_cameraService).SetCutSceneCamera(_cameraAccentConfig);
}

// Without a capsule the flag stays false, so a later call can still connect.
void SpawnPlayerLevelTask::Subscribe() {
    if (_isSubscribed) return;
    auto* capsule = _spawnObject.TryGet();
    if (!capsule) return;
    _isSubscribed = true;
    _landing = capsule->OnLanding.Connect(*this, [this] { OnLanding(); });
    _deactivated = capsule->Deactivated.Connect(*this, [this] { OnSpawnObjectDeactivated(); });
}

void SpawnPlayerLevelTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* capsule = _spawnObject.TryGet()) {
        capsule->OnLanding.Disconnect(_landing);
        capsule->Deactivated.Disconnect(_deactivated);
    }
}

// While the model hangs under the capsule it does not follow the player's turns, so the rotation
// is copied on every active tick.
void SpawnPlayerLevelTask::UpdateTime() {
    if (!IsActive()) return;
    if (Player* player = _playerService.Player())
        if (hf::SceneObject* visual = player->Visual()) visual->SetRotation(player->Object().Rotation());
    if (_showMoveTutorialWaiter && _showMoveTutorialWaiter->IsCompleted()) {
        // The waiter is dropped before Complete, so IsMoveHintShown is already false for whatever
        // completion triggers.
        _showMoveTutorialWaiter.reset();
        Complete();
        return;
    }
    auto* capsule = _spawnObject.TryGet();
    if (!capsule || capsule->IsActive) return;
    // Unscaled time is needed because ActivateTask set the game time scale to 0. With WaitForStart
    // at 0.5 and ticks of 0.2 the sum runs 0.2, 0.4, 0.6, and the third tick activates the
    // capsule; without the act the wait is 1.
    _timer += UnscaledFrameTime(_spawnPlayerAct.TryGet());
    auto* act = _spawnPlayerAct.TryGet();
    if (_timer > (act ? act->WaitForStart : 1.0f)) capsule->Activate();
}

void SpawnPlayerLevelTask::OnLanding() {
    SetGameTimeScale(_spawnPlayerAct.TryGet(), 1);
    if (Player* player = _playerService.Player())
        if (hf::SceneObject* visual = player->Visual()) visual->SetActive(true);
}

// Creating the waiter is what makes UpdateTime begin polling for completion. Input is enabled here
// so the stick can answer the hint, while the player's control hub stays off until Complete.
void SpawnPlayerLevelTask::OnSpawnObjectDeactivated() {
    GameHud* hud = GameFactory().GameHud();
    if (!hud) throw hf::InvalidOperationError("the level has no heads-up display for the move hint");
    _showMoveTutorialWaiter = std::make_unique<ShowMoveTutorialWaiter>(*hud, UIFactory());
    _showMoveTutorialWaiter->StartTutorial();
    if (Player* player = _playerService.Player())
        CameraRig(_cameraService).SetGameCamera(&player->Object(), 1);
    _playerService.InputService().Enable();
}

void SpawnPlayerLevelTask::Complete() {
    LevelTask::Complete();
    if (Player* player = _playerService.Player()) {
        player->ControlHub().ActivateInputControl();
        if (hf::SceneObject* visual = player->Visual()) {
            // The player is moved to where the model stands before the model is attached to him.
            // In the other order the restored local pose would pull the model back to the player's
            // old place.
            player->Object().SetPosition(visual->Position());
            visual->SetParent(&player->Object(), false);
            visual->SetLocalPosition(_visualLocalPosition);
            visual->SetLocalRotation(_visualLocalRotation);
        }
        if (HealthView* bar = player->HealthBar()) bar->Object().SetActive(true);
    }
    for (const auto& ref : LevelLoopService().EnemyService().EnemyStorage().Enemies())
        if (Enemy* enemy = ref.TryGet()) enemy->WakeUp();
    // Repeats the call in OnLanding, so completing before the landing also leaves the time scale
    // at 1.
    SetGameTimeScale(_spawnPlayerAct.TryGet(), 1);
}

}  // namespace hive
