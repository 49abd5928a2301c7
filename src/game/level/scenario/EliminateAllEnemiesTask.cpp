/*
 * Counts kills toward the act's goal and completes when it is reached. Kills arrive through the
 * enemy service's signal, so they count only between Subscribe and UnSubscribe, while the
 * per-second update watches for an empty level and restarts the default wave.
 */
#include "game/level/scenario/EliminateAllEnemiesTask.h"

#include <algorithm>

#include "game/data/StaticDataService.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

namespace {
// Enemy-free seconds before the default wave is re-armed, and the count it restarts from afterwards.
constexpr int RearmAfter = 2;
// The first re-arm comes after 2 empty seconds; counting on from -4, the next one needs 6 more.
constexpr int RearmRestart = -4;
}  // namespace

EliminateAllEnemiesTask::EliminateAllEnemiesTask(IEnemyService& enemyService,
                                                 EliminateAllEnemiesAct& eliminateAllEnemiesAct)
    : _enemyService(enemyService), _act(eliminateAllEnemiesAct) {}

int EliminateAllEnemiesTask::WaitForStartTime() const {
    auto* act = _act.TryGet();
    return act ? act->PreStartTime : 0;
}

std::string EliminateAllEnemiesTask::Ico() const {
    return LevelLoopService().StaticData().SpritesStorage().EnemyIco;
}

float EliminateAllEnemiesTask::Progress() const {
    // A goal of 0 must not be divided by; it shows as empty until the first kill and as full after
    // it.
    if (TotalEnemies <= 0) return KilledCount > 0 ? 1.f : 0.f;
    return std::clamp(static_cast<float>(KilledCount) / static_cast<float>(TotalEnemies), 0.f, 1.f);
}

void EliminateAllEnemiesTask::ActivateTask() {
    LevelTask::ActivateTask();
    auto* act = _act.TryGet();
    TotalEnemies = act ? act->NeedKillCount : 0;
    KilledCount = 0;
}

void EliminateAllEnemiesTask::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    _killed = _enemyService.EnemyKilled().Connect(*this, [this](Enemy& enemy) { OnEnemyKilled(enemy); });
}

void EliminateAllEnemiesTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _enemyService.EnemyKilled().Disconnect(_killed);
}

void EliminateAllEnemiesTask::OnEnemyKilled(Enemy& /*enemy*/) {
    ++KilledCount;
    // The comparison follows the increment, so a goal of 0 still needs one kill to complete the
    // task.
    if (KilledCount >= TotalEnemies) Complete();
    TaskUpdated.Raise();
}

void EliminateAllEnemiesTask::UpdateTime() {
    // A second with enemies present neither counts nor resets the counter, so empty seconds add up
    // across separate gaps.
    if (!_enemyService.EnemyStorage().Enemies().empty()) return;
    if (++_debugSecondsLeft >= RearmAfter) {
        _debugSecondsLeft = RearmRestart;
        LevelLoopService().EnemySpawner().TryActivateWave(WaveTypeID::Default);
    }
}

}  // namespace hive
