#pragma once
// The hub of a running level: its clock and the per-level objects that every level start replaces.
#include "engine/core/Signal.h"
#include "game/data/LevelStaticData.h"

namespace hive {

class EnemySpawner;
class IAreaContext;
class IEnemyService;
class IPickableStorage;
class IPlayerService;
class IStaticDataService;
class IWeaponsService;
class LastLevelRecord;
class LevelExperienceController;
class LevelPerkService;
class LevelSoftEventsController;
class LevelStatsController;
class LevelTasksProcessor;
class LevelTextNotificationService;
class LevelWallet;
class TargetPointsController;

/// Hands out the current level's objects; they are read anew each time, since every level start
/// replaces them. Reading one before the first level start throws.
class ILevelLoopService {
public:
    virtual ~ILevelLoopService() = default;
    /// Whole seconds of level time.
    virtual int SecondsOnLevel() const = 0;
    /// Raised at most once a frame, when `SecondsOnLevel` has grown.
    virtual hf::Signal<>& OnTimeChanged() = 0;
    virtual hive::LevelWallet& LevelWallet() = 0;
    virtual hive::LevelStatsController& LevelStatsController() = 0;
    virtual LevelTasksProcessor& TasksProcessor() = 0;
    virtual hive::TargetPointsController& TargetPointsController() = 0;
    virtual LevelExperienceController& ExperienceController() = 0;
    virtual LevelSoftEventsController& SoftEventsController() = 0;
    virtual LevelTextNotificationService& NotificationService() = 0;
    /// The current level's static data, read from the level manager on every call.
    virtual const LevelStaticData& CurrentLevelData() const = 0;
    virtual hive::EnemySpawner& EnemySpawner() = 0;
    virtual hive::LevelPerkService& LevelPerkService() = 0;
    virtual IEnemyService& EnemyService() = 0;
    virtual IPlayerService& PlayerService() = 0;
    virtual IPickableStorage& PickableStorage() = 0;
    virtual IStaticDataService& StaticData() = 0;
    virtual IWeaponsService& WeaponsService() = 0;
    virtual IAreaContext& AreaContext() = 0;
    /// The record of the level that ended last, or null.
    virtual const hive::LastLevelRecord* LastLevelRecord() const = 0;
    virtual void StartLevel() = 0;
    virtual void ActivateLevel() = 0;
    virtual void OnLevelCompleted(const RewardContainer& rewardContainer) = 0;
    virtual void OnLevelFailed(const RewardContainer& rewardContainer) = 0;
    virtual void StopLevelLoop() = 0;
    virtual void Update() = 0;
};

}  // namespace hive
