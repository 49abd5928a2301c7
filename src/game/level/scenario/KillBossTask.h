#pragma once
// Kill a boss that the task brings in.
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class Enemy;
class IEnemyService;
class KillBossAct;

/// Makes the boss on activation, shows its health as progress and completes when it dies.
class KillBossTask : public LevelTask {
public:
    KillBossTask(IEnemyService& enemyService, KillBossAct& killBossAct);

    bool IsProgressable() const override { return true; }
    float Progress() const override;
    std::string Ico() const override;
    bool IsVisibleTask() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;

    Enemy* Boss() const { return _boss.TryGet(); }

private:
    IEnemyService& _enemyService;
    hf::Ref<KillBossAct> _act;
    hf::Ref<Enemy> _boss;
    hf::Ref<Enemy> _subscribedBoss;
    bool _isSubscribed = false;
    hf::Connection _died;
};

}  // namespace hive
