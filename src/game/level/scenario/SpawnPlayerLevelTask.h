#pragma once
// The level's opening: the player lands in a capsule and the level waits for his first step.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/level/scenario/CutSceneCameraAccentConfig.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class ICameraService;
class IPlayerService;
class ShowMoveTutorialWaiter;
class SpawnPlayerAct;
class SpawnPlayerScenarioObject;

/// Drops the capsule at the player's spawn point with the player hidden inside, while time stands still;
/// once it has landed and opened it shows the move hint, and completes when the player first moves.
class SpawnPlayerLevelTask : public LevelTask, public IUpdateableLevelTask {
public:
    SpawnPlayerLevelTask(IPlayerService& playerService, ICameraService& cameraService,
                         SpawnPlayerAct& cutSceneAct);
    ~SpawnPlayerLevelTask() override;

    bool IsVisibleTask() const override { return false; }
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void Complete() override;
    void UpdateTime() override;

    SpawnPlayerScenarioObject* SpawnObject() const { return _spawnObject.TryGet(); }
    const CutSceneCameraAccentConfig& CameraAccentConfig() const { return _cameraAccentConfig; }
    bool IsMoveHintShown() const { return _showMoveTutorialWaiter != nullptr; }

private:
    void OnLanding();
    void OnSpawnObjectDeactivated();

    hf::Ref<SpawnPlayerAct> _spawnPlayerAct;
    IPlayerService& _playerService;
    ICameraService& _cameraService;
    CutSceneCameraAccentConfig _cameraAccentConfig;
    hf::Ref<SpawnPlayerScenarioObject> _spawnObject;
    float _timer = 0;
    std::unique_ptr<ShowMoveTutorialWaiter> _showMoveTutorialWaiter;
    // Where the model sat on the player before it rode the capsule down.
    hf::Vec3 _visualLocalPosition{0};
    hf::Quat _visualLocalRotation{1, 0, 0, 0};
    bool _isSubscribed = false;
    hf::Connection _landing;
    hf::Connection _deactivated;
};

}  // namespace hive
