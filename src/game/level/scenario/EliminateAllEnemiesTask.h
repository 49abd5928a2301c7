#pragma once
// Kill a number of the level's enemies.
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class Enemy;
class EliminateAllEnemiesAct;
class IEnemyService;

/// Counts every kill of the level's enemies; when the level runs empty it re-arms the default wave, so
/// that a level with its waves stopped cannot stall.
class EliminateAllEnemiesTask : public LevelTask, public IUpdateSecondsLevelTask {
public:
    EliminateAllEnemiesTask(IEnemyService& enemyService, EliminateAllEnemiesAct& eliminateAllEnemiesAct);

    int WaitForStartTime() const override;
    std::string Ico() const override;
    bool IsProgressable() const override { return true; }
    float Progress() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void UpdateTime() override;

    int TotalEnemies = 0;
    int KilledCount = 0;
    int AliveCount() const { return TotalEnemies - KilledCount > 0 ? TotalEnemies - KilledCount : 0; }

private:
    void OnEnemyKilled(Enemy& enemy);

    IEnemyService& _enemyService;
    hf::Ref<EliminateAllEnemiesAct> _act;
    int _debugSecondsLeft = 0;
    bool _isSubscribed = false;
    hf::Connection _killed;
};

}  // namespace hive
