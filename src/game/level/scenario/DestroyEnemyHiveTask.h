#pragma once
// Blow up an enemy hive by carrying dynamite into it.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class DestroyEnemyHiveLevelAct;
class EnemyHive;
class IEnemyService;
class Player;

/// Activates the hive, keeps one dynamite carrier on the level while none is elsewhere, lets the hive
/// send out enemies each few seconds, and completes when the hive blows up.
class DestroyEnemyHiveTask : public LevelTask, public IUpdateSecondsLevelTask {
public:
    DestroyEnemyHiveTask(IEnemyService& enemyService, DestroyEnemyHiveLevelAct& destroyEnemyHiveLevelAct);

    hf::SceneObject* Target() const override { return nullptr; }
    std::string Ico() const override;
    bool IsProgressable() const override { return true; }
    float Progress() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;
    void UpdateTime() override;

    hive::EnemyHive* EnemyHive() const;
    hive::Player* Player() const;
    /// No enemy carries dynamite, none lies on the level and the player has none.
    bool NeedCarrier() const;

    /// The seconds until the next hive spawn, drawn from the range [x, y + 1] and rounded half to even.
    static int NextInterval(hf::Vec2 spawnTimeRange, float uniform01);

private:
    void CreateCarrier();
    void OnHealed();
    void OnHiveCompleted();
    void Spawn();

    IEnemyService& _enemyService;
    hf::Ref<DestroyEnemyHiveLevelAct> _act;
    hf::Ref<hive::EnemyHive> _subscribedHive;
    int _nextSpawnTime = 0;
    int _secondsLeft = 0;
    bool _isSubscribed = false;
    hf::Connection _completed;
    hf::Connection _healed;
};

}  // namespace hive
