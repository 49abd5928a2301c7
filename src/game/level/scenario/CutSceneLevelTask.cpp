/*
 * Runs a cut scene as a loop between the camera rig and a timer. NextAccent sends the camera to a
 * shot, the rig's end-of-move signal starts the hold, and UpdateTime counts it down and calls
 * NextAccent again. After the last shot the camera goes back to the player, and the end of that
 * move completes the task. The loop depends on Subscribe, since without the signal no hold ever
 * starts.
 */
#include "game/level/scenario/CutSceneLevelTask.h"

#include "engine/core/Error.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/CameraService.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/objects/ScenarioObject.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CutSceneAct.h"

namespace hive {

void SetGameTimeScale(const LevelScenarioAct* act, float scale) {
    if (act) act->GetRuntime().SetTimeScale(scale);
}

float UnscaledFrameTime(const LevelScenarioAct* act) {
    return act ? act->GetTime().unscaledDeltaTime : 0;
}

GameCameraController& CameraRig(ICameraService& cameraService) {
    AreaCamera* camera = cameraService.Camera();
    if (!camera) throw hf::InvalidOperationError("the level has no camera");
    return camera->GameCameraController();
}

CutSceneLevelTask::CutSceneLevelTask(IPickableStorage& pickableStorage, IPlayerService& playerService,
                                     ICameraService& cameraService, CutSceneAct& cutSceneAct)
    : _cutSceneAct(cutSceneAct),
      _cameraService(cameraService),
      _pickableStorage(pickableStorage),
      _playerService(playerService) {}

TaskStartCondition CutSceneLevelTask::StartCondition() const {
    auto* act = Act();
    return act ? act->StartCondition : TaskStartCondition::Nothing;
}

void CutSceneLevelTask::ActivateTask() {
    LevelTask::ActivateTask();
    SetGameTimeScale(Act(), 0);
    _playerService.InputService().Disable();
    // NextAccent increments before it reads, so -1 makes the first shot index 0 and lets the same
    // task be activated again from the start.
    _currentCameraAccentConfigID = -1;
    NextAccent();
}

void CutSceneLevelTask::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    _lerpEnded = CameraRig(_cameraService).CameraLerpEnded().Connect(*this, [this] { OnCameraLerpEnded(); });
}

void CutSceneLevelTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // Asks for the camera directly because CameraRig throws without one, and a level being torn
    // down may have lost its camera.
    if (AreaCamera* camera = _cameraService.Camera())
        camera->GameCameraController().CameraLerpEnded().Disconnect(_lerpEnded);
}

void CutSceneLevelTask::NextAccent() {
    // Stops UpdateTime from counting while the camera travels; OnCameraLerpEnded sets it again on
    // arrival.
    _cameraLerpFinished = false;
    auto* act = Act();
    // An empty list would leave the camera on the player, where no move ends: the scene would never end.
    if (!act || act->CameraAccentConfigs.empty()) throw hf::InvalidOperationError("No camera configs!");
    ++_currentCameraAccentConfigID;
    const auto& configs = act->CameraAccentConfigs;
    // With two shots the index runs 0, 1, and then 2, which is past the list and starts the return
    // to the player.
    if (_currentCameraAccentConfigID >= static_cast<int>(configs.size())) {
        OnLastAccentFinished();
        // The hook is virtual and may complete the task itself; the camera is then left where it
        // is.
        if (IsCompleted()) return;
        Player* player = _playerService.Player();
        // Without a player there is no return move whose end could complete the task, so it
        // completes here.
        if (!player) {
            Complete();
            return;
        }
        CameraRig(_cameraService).SetGameCamera(&player->Object(), 1);
        return;
    }
    const CutSceneCameraAccentConfig& shot = configs[_currentCameraAccentConfigID];
    // The field of view is left at the record's own default: every shot is filmed alike.
    CutSceneCameraAccentConfig copy;
    copy.Target = shot.Target;
    copy.Offset = shot.Offset;
    copy.Rotation = shot.Rotation;
    copy.MoveToTargetTime = shot.MoveToTargetTime;
    copy.AccentTime = shot.AccentTime;
    copy.IsTargetPickableItem = shot.IsTargetPickableItem;
    copy.ActivateScenarioObjectsWhenCameraInTarget = shot.ActivateScenarioObjectsWhenCameraInTarget;
    copy.Description = shot.Description;
    // A pickable type overrides the shot's own target. It is looked up when the shot begins, not
    // when the act is loaded, so it can find an item that appeared during the level.
    if (copy.IsTargetPickableItem != PickableItemTypeID::Nothing)
        copy.Target = &_pickableStorage.TryGetPickable(copy.IsTargetPickableItem).Object();
    _currentCameraAccentConfig = copy;
    CameraRig(_cameraService).SetCutSceneCamera(_currentCameraAccentConfig);
}

void CutSceneLevelTask::OnCameraLerpEnded() {
    // On the return to the player this is still the last shot, whose objects are activated once more.
    for (const auto& entry : _currentCameraAccentConfig.ActivateScenarioObjectsWhenCameraInTarget)
        if (auto* object = entry.TryGet()) object->Activate();
    _cameraLerpFinished = true;
    // The hold time is set on arrival, so travel time is not taken from it.
    _timer = _currentCameraAccentConfig.AccentTime;
    auto* act = Act();
    int count = act ? static_cast<int>(act->CameraAccentConfigs.size()) : 0;
    // With two shots, indexes 0 and 1 show their notice and go on to the hold, while index 2 means
    // that the camera is back at the player and the scene is over.
    if (_currentCameraAccentConfigID < count)
        LevelLoopService().NotificationService().ShowNotification(_currentCameraAccentConfig.Description);
    else
        Complete();
}

void CutSceneLevelTask::UpdateTime() {
    if (!_cameraLerpFinished) return;
    // Uses real time because ActivateTask sets the time scale to 0, and scaled time would never
    // run the hold out.
    _timer -= UnscaledFrameTime(Act());
    if (_timer < 0) NextAccent();
}

// Undoes what ActivateTask did to the input and the time scale. The scale is set to 1, not to the
// value it had before the scene.
void CutSceneLevelTask::Complete() {
    LevelTask::Complete();
    _playerService.InputService().Enable();
    SetGameTimeScale(Act(), 1);
}

}  // namespace hive
