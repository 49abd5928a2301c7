/*
 * Runs the hive mission along two paths. The hive's signals drive the dynamite: each Healed signal
 * either asks for a new carrier or announces that the hive is full, and Completed ends the task.
 * The per-second update drives the enemies that the hive sends out for as long as it is alive.
 * Both paths look up the act and the hive through references that may be empty, and stop quietly
 * when they are.
 */
#include "game/level/scenario/DestroyEnemyHiveTask.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/data/ProbabilityExtensions.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/ManualSpawnZone.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

DestroyEnemyHiveTask::DestroyEnemyHiveTask(IEnemyService& enemyService,
                                           DestroyEnemyHiveLevelAct& destroyEnemyHiveLevelAct)
    : _enemyService(enemyService), _act(destroyEnemyHiveLevelAct) {}

hive::EnemyHive* DestroyEnemyHiveTask::EnemyHive() const {
    auto* act = _act.TryGet();
    return act ? act->EnemyHive.TryGet() : nullptr;
}

hive::Player* DestroyEnemyHiveTask::Player() const {
    return LevelLoopService().PlayerService().Player();
}

std::string DestroyEnemyHiveTask::Ico() const {
    auto* hive = EnemyHive();
    return hive ? hive->ICO() : std::string();
}

// Turns the hive's remaining share into a done share: a Percent of 0.25 is shown as 0.75. Without
// a hive it stays at 0.
float DestroyEnemyHiveTask::Progress() const {
    auto* hive = EnemyHive();
    return hive ? 1 - hive->PickableHp().Percent() : 0;
}

void DestroyEnemyHiveTask::ActivateTask() {
    auto* hive = EnemyHive();
    // A hive that is already active is not activated twice, and one that has blown up is not
    // brought back.
    if (hive && !hive->IsActive && hive->IsAlive()) hive->Activate();
    LevelTask::ActivateTask();
    // A hive blown up before a continue: the task ends at the next tick, not inside its start.
    if (hive && !hive->IsAlive()) {
        CompleteOnNextTick();
        return;
    }
    if (NeedCarrier()) CreateCarrier();
}

bool DestroyEnemyHiveTask::NeedCarrier() const {
    for (const auto& entry : _enemyService.EnemyStorage().Enemies()) {
        auto* enemy = entry.TryGet();
        // An enemy may have no bag, and such an enemy cannot be a carrier.
        if (!enemy || !enemy->PickableBag()) continue;
        if (enemy->PickableBag()->HasItem(PickableItemTypeID::Dynamite)) return false;
    }
    if (LevelLoopService().PickableStorage().HasItemOnScene(PickableItemTypeID::Dynamite)) return false;
    auto* player = Player();
    return !(player && player->PickableBag().HasItem(PickableItemTypeID::Dynamite));
}

void DestroyEnemyHiveTask::CreateCarrier() {
    auto* act = _act.TryGet();
    if (!act) return;
    EnemySpawnConfig config;
    config.EnemyTypeID = act->EnemyWithDynamiteTypeID;
    config.Amount = 1;
    auto enemies = _enemyService.CreateEnemies(config);
    // If no enemy could be created, nothing is retried here; NeedCarrier is asked again at the
    // next Healed signal.
    if (enemies.empty()) return;
    Enemy& carrier = *enemies.front();
    // The dynamite in the bag is what makes NeedCarrier answer false from now on, which keeps a
    // second carrier from being created.
    if (carrier.PickableBag()) carrier.PickableBag()->Collect(PickableItemTypeID::Dynamite, 1);
    LevelLoopService().TargetPointsController().StartHighlightTarget(carrier);
}

void DestroyEnemyHiveTask::Subscribe() {
    auto* hive = EnemyHive();
    if (_isSubscribed || !hive) return;
    _isSubscribed = true;
    // Later handlers and UnSubscribe use this reference, so they deal with the hive that was
    // connected even if the act is gone.
    _subscribedHive = hive;
    _completed = hive->Completed().Connect(*this, [this] { OnHiveCompleted(); });
    _healed = hive->PickableHp().Healed().Connect(*this, [this] { OnHealed(); });
}

void DestroyEnemyHiveTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* hive = _subscribedHive.TryGet()) {
        hive->Completed().Disconnect(_completed);
        hive->PickableHp().Healed().Disconnect(_healed);
    }
}

void DestroyEnemyHiveTask::OnHealed() {
    auto* hive = _subscribedHive.TryGet();
    if (!hive) return;
    // The last dynamite ends the hive's life but not yet the task: the notice is shown now, and
    // the task waits for Completed.
    if (!hive->IsAlive()) {
        if (auto* act = _act.TryGet())
            LevelLoopService().NotificationService().ShowNotification(act->NotificationOnDynamitePlaced);
    } else if (NeedCarrier()) {
        CreateCarrier();
    }
}

void DestroyEnemyHiveTask::OnHiveCompleted() {
    auto* hive = _subscribedHive.TryGet();
    // A Completed signal from a hive that is still alive is ignored.
    if (hive && !hive->IsAlive()) Complete();
}

int DestroyEnemyHiveTask::NextInterval(hf::Vec2 spawnTimeRange, float uniform01) {
    // For the range 1 to 3 the value is 1 + u * 3: u = 0 gives 1, u = 0.5 gives 2.5, which rounds
    // to 2, and u = 0.9 gives 3.7, which rounds to 4.
    const float value = spawnTimeRange.x + uniform01 * (spawnTimeRange.y + 1 - spawnTimeRange.x);
    return static_cast<int>(std::nearbyint(value));
}

void DestroyEnemyHiveTask::UpdateTime() {
    auto* hive = EnemyHive();
    auto* act = _act.TryGet();
    // Despite its name this counts up, one for each call, and is compared with a mark on the same
    // scale.
    ++_secondsLeft;
    if (!hive || !act || _secondsLeft < _nextSpawnTime || !hive->IsAlive()) return;
    // The mark starts at 0, so the first call already spawns. It moves on from its old value, not
    // from the current count: after an interval of 2 it stands at 2, and the second call spawns
    // again.
    _nextSpawnTime += NextInterval(act->SpawnConfig.SpawnTimeRange, hf::Random::Gameplay().Value());
    Spawn();
}

void DestroyEnemyHiveTask::Spawn() {
    auto* act = _act.TryGet();
    auto* hive = EnemyHive();
    if (!act || !hive) return;
    EnemySpawnConfig record = IEmumerableExtentions::Random(act->SpawnConfig.SpawnConfigs);
    // Checked before the spawner's state, so a record without an enemy type raises the error even
    // while the spawner is off.
    if (record.EnemyTypeID == EnemyTypeID::Nothing) throw hf::ArgumentError("no spawn config");
    if (!hive->IsSpawnerActive) return;
    // Keeps the hive within the level's free enemy slots: an Amount of 5 with 3 slots free gives 3
    // calls, and with none free the loop does not run.
    const int n = std::min(record.Amount, LevelLoopService().EnemySpawner().FreeEnemySlotsCount());
    ManualSpawnZone::HardSpawner spawner;
    spawner.EnemyTypeID = record.EnemyTypeID;
    spawner.PointTransform = hive->SpawnPoint();
    for (int i = 0; i < n; ++i) _enemyService.CreateEnemies(spawner);
}

}  // namespace hive
