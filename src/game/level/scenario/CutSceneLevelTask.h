#pragma once
// A cut scene: camera shots held one after another while the game stands still.
#include "engine/core/Signal.h"
#include "game/level/scenario/CutSceneCameraAccentConfig.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class CutSceneAct;
class GameCameraController;
class ICameraService;
class IPickableStorage;
class IPlayerService;

/// The game's time scale, set through the runtime of the act's scene; nothing once the act is gone.
void SetGameTimeScale(const LevelScenarioAct* act, float scale);
/// Real seconds of the last frame, read off the act's scene; 0 once the act is gone.
float UnscaledFrameTime(const LevelScenarioAct* act);
/// The rig of the level's camera; throws when the level has none.
GameCameraController& CameraRig(ICameraService& cameraService);

/// Moves the camera to each shot, holds it for the shot's time in real seconds and then hands the camera
/// back to the player; time stands still and the stick is off meanwhile.
class CutSceneLevelTask : public LevelTask, public IUpdateableLevelTask {
public:
    CutSceneLevelTask(IPickableStorage& pickableStorage, IPlayerService& playerService,
                      ICameraService& cameraService, CutSceneAct& cutSceneAct);

    TaskStartCondition StartCondition() const override;
    bool IsVisibleTask() const override { return false; }
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void Complete() override;
    void UpdateTime() override;

    int CurrentCameraAccentConfigID() const { return _currentCameraAccentConfigID; }
    /// The copy of the current shot that the camera was given.
    const CutSceneCameraAccentConfig& CurrentCameraAccentConfig() const { return _currentCameraAccentConfig; }
    bool CameraLerpFinished() const { return _cameraLerpFinished; }

protected:
    virtual void OnLastAccentFinished() {}
    CutSceneAct* Act() const { return _cutSceneAct.TryGet(); }
    IPlayerService& PlayerService() const { return _playerService; }

private:
    void NextAccent();
    void OnCameraLerpEnded();

    hf::Ref<CutSceneAct> _cutSceneAct;
    ICameraService& _cameraService;
    IPickableStorage& _pickableStorage;
    IPlayerService& _playerService;
    int _currentCameraAccentConfigID = -1;
    CutSceneCameraAccentConfig _currentCameraAccentConfig;
    float _timer = 0;
    bool _cameraLerpFinished = false;
    bool _isSubscribed = false;
    hf::Connection _lerpEnded;
};

}  // namespace hive
