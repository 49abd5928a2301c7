/*
 * Creates one boss when the task starts and completes the task when that boss's death signal is
 * raised. Activation stores the boss before it runs the base steps, because those call
 * Subscribe(), which needs it. Progress is read live from the boss's health.
 */
#include "game/level/scenario/KillBossTask.h"

#include "game/data/EnemyStaticData.h"
#include "game/data/LevelStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/scenario/KillBossAct.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

KillBossTask::KillBossTask(IEnemyService& enemyService, KillBossAct& killBossAct)
    : _enemyService(enemyService), _act(killBossAct) {}

// The share of health left, so it falls as the fight goes on: 30 of 120 gives 0.25. A missing or
// destroyed boss, or a maximum of zero, gives 0.
float KillBossTask::Progress() const {
    auto* boss = _boss.TryGet();
    if (!boss || boss->IsDestroyed()) return 0;
    const auto& health = boss->Health();
    return health.MaxValue() > 0 ? static_cast<float>(health.Value()) / static_cast<float>(health.MaxValue())
                                 : 0;
}

std::string KillBossTask::Ico() const {
    auto* act = _act.TryGet();
    return act ? StaticData().ForEnemy(act->BossTypeID).ICO : std::string();
}

bool KillBossTask::IsVisibleTask() const {
    auto* act = _act.TryGet();
    return act && act->IsVisibleTask;
}

void KillBossTask::ActivateTask() {
    if (auto* act = _act.TryGet()) {
        EnemySpawnConfig config;
        config.EnemyTypeID = act->BossTypeID;
        config.Amount = 1;
        auto enemies = _enemyService.CreateEnemies(config);
        if (!enemies.empty()) {
            Enemy& boss = *enemies.front();
            _boss = boss;
            if (boss.PickableBag()) boss.PickableBag()->Collect(PickableItemTypeID::Dynamite, 1);
            LevelLoopService().TargetPointsController().StartHighlightTarget(boss);
        }
    }
    // Must come after _boss is set: the base calls Subscribe(), which returns without connecting
    // when there is no boss.
    LevelTask::ActivateTask();
}

void KillBossTask::Subscribe() {
    auto* boss = _boss.TryGet();
    if (_isSubscribed || !boss) return;
    _isSubscribed = true;
    // Kept apart from _boss so that UnSubscribe() disconnects from the boss that was connected,
    // even if _boss has changed since.
    _subscribedBoss = boss;
    _died = boss->DeathControl().Die().Connect(*this, [this] { Complete(); });
}

void KillBossTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* boss = _subscribedBoss.TryGet()) boss->DeathControl().Die().Disconnect(_died);
}

}  // namespace hive
