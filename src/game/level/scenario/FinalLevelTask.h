#pragma once
// The level's final scene: lasers from the sky burn every enemy while the shuttle comes in.
#include <deque>

#include "engine/core/Ref.h"
#include "game/level/scenario/CutSceneLevelTask.h"

namespace hive {

class Enemy;
class FinalAct;

/// A cut scene at normal speed that leaves the player immune and still, strikes one to three of the enemies
/// that were alive at its start every frame, and wins the level after its last shot's hold, leaving the
/// camera there.
class FinalLevelTask : public CutSceneLevelTask {
public:
    /// Throws "bad act" for an act that is not a final act.
    FinalLevelTask(IPickableStorage& pickableStorage, IPlayerService& playerService,
                   ICameraService& cameraService, CutSceneAct& cutSceneAct);

    void ActivateTask() override;
    void UpdateTime() override;

    /// Enemies still to strike.
    size_t EnemiesLeft() const { return _enemies.size(); }

protected:
    void OnLastAccentFinished() override { Complete(); }

private:
    void Strike();

    hf::Ref<FinalAct> _finalAct;
    std::deque<hf::Ref<Enemy>> _enemies;
};

}  // namespace hive
