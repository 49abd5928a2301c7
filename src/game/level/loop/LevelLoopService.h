/*
 * Declares the hub that other level code asks for the running level's objects. It owns the
 * per-level objects through unique_ptr, where null means not made yet, and borrows the
 * longer-lived services by reference. StartLevel fills the owned pointers, and Update works on
 * them only while the active flag is set.
 */
#pragma once
// The level clock and the per-level objects of the running level.
#include <memory>

#include "engine/core/Signal.h"
#include "game/level/loop/ILevelLoopService.h"

namespace hf {
class Runtime;
}

namespace hive {

class ICameraService;
class IEnemyStorage;
class IGameFactory;
class ILevelManagerService;
class ISoundEffectService;
class IUIFactory;

/// Builds a fresh set of per-level objects at every level start and keeps the level clock while the
/// level runs.
class LevelLoopService : public ILevelLoopService {
public:
    // Only stores the references; no per-level object exists until StartLevel. Every argument must
    // outlive this service.
    LevelLoopService(IEnemyService& enemyService, IAreaContext& areaContext, IEnemyStorage& enemyStorage,
                     IPlayerService& playerService, IStaticDataService& staticData, IGameFactory& gameFactory,
                     ICameraService& cameraService, IPickableStorage& pickableStorage, IUIFactory& uiFactory,
                     ILevelManagerService& levelManager, IWeaponsService& weaponsService,
                     ISoundEffectService& soundEffectService, hf::Runtime& runtime);
    LevelLoopService(const LevelLoopService&) = delete;
    LevelLoopService& operator=(const LevelLoopService&) = delete;
    ~LevelLoopService() override;

    int SecondsOnLevel() const override;
    hf::Signal<>& OnTimeChanged() override { return _onTimeChanged; }
    // The hive:: prefix is needed wherever a method shares its type's name: inside the class the
    // plain name finds the method.
    hive::LevelWallet& LevelWallet() override;
    hive::LevelStatsController& LevelStatsController() override;
    LevelTasksProcessor& TasksProcessor() override;
    hive::TargetPointsController& TargetPointsController() override;
    LevelExperienceController& ExperienceController() override;
    LevelSoftEventsController& SoftEventsController() override;
    LevelTextNotificationService& NotificationService() override;
    const LevelStaticData& CurrentLevelData() const override;
    hive::EnemySpawner& EnemySpawner() override;
    hive::LevelPerkService& LevelPerkService() override;
    IEnemyService& EnemyService() override { return _enemyService; }
    IPlayerService& PlayerService() override { return _playerService; }
    IPickableStorage& PickableStorage() override { return _pickableStorage; }
    IStaticDataService& StaticData() override { return _staticData; }
    IWeaponsService& WeaponsService() override { return _weaponsService; }
    IAreaContext& AreaContext() override { return _areaContext; }
    // Null before the first level ends and again from each StartLevel. The pointer is invalid once
    // a later start or end replaces the record.
    const hive::LastLevelRecord* LastLevelRecord() const override { return _lastLevelRecord.get(); }
    void StartLevel() override;
    void ActivateLevel() override;
    void OnLevelCompleted(const RewardContainer& rewardContainer) override;
    void OnLevelFailed(const RewardContainer& rewardContainer) override;
    // Freezes the clock and the spawner but keeps the objects, so the accessors go on working and
    // ActivateLevel can resume.
    void StopLevelLoop() override { _levelLoopIsActive = false; }
    void Update() override;

    /// Raised every running frame, also while the time scale is 0.
    hf::Signal<> OnUpdate;

protected:
    // Called by StartLevel, never by the constructor, so an override in a derived class takes
    // effect. It must not return null, because the result is subscribed at once.
    virtual std::unique_ptr<LevelTasksProcessor> CreateTasksProcessor();

private:
    IEnemyService& _enemyService;
    IAreaContext& _areaContext;
    IEnemyStorage& _enemyStorage;
    IPlayerService& _playerService;
    IStaticDataService& _staticData;
    IGameFactory& _gameFactory;
    ICameraService& _cameraService;
    IPickableStorage& _pickableStorage;
    IUIFactory& _uiFactory;
    ILevelManagerService& _levelManager;
    IWeaponsService& _weaponsService;
    ISoundEffectService& _soundEffectService;
    hf::Runtime& _runtime;

    hf::Signal<> _onTimeChanged;
    // Members are destroyed in reverse order of declaration, so at shutdown the wallet goes last
    // of the objects held by unique_ptr, and the tasks processor just before it.
    std::unique_ptr<hive::LevelWallet> _levelWallet;
    std::unique_ptr<LevelTasksProcessor> _levelTasksProcessor;
    std::unique_ptr<LevelExperienceController> _experienceController;
    std::unique_ptr<hive::TargetPointsController> _targetPointsController;
    std::unique_ptr<hive::LevelPerkService> _levelPerkService;
    std::unique_ptr<LevelSoftEventsController> _softEventsController;
    std::unique_ptr<LevelTextNotificationService> _notificationService;
    std::unique_ptr<hive::LevelStatsController> _levelStatsController;
    std::unique_ptr<hive::EnemySpawner> _enemySpawner;
    std::unique_ptr<hive::LastLevelRecord> _lastLevelRecord;
    // Seconds since StartLevel, counted only while the loop is active; ActivateLevel does not
    // reset it.
    float _timeOnLevel = 0;
    int _lastSecondOnLevel = 0;
    // Set by StartLevel and ActivateLevel, cleared by either ending and by StopLevelLoop; while it
    // is false, Update does nothing.
    bool _levelLoopIsActive = false;
};

}  // namespace hive
