/*
 * Runs a level from start to end. StartLevel replaces the per-level objects and resets the clock,
 * ActivateLevel hands control to the scenario, Update advances the clock and the spawner once per
 * frame, and a completed or failed level leaves a record and halts the loop. One flag gates
 * Update; the objects themselves stay readable after the end, until the next start. StartLevel
 * must come first, since ActivateLevel needs the tasks processor it makes.
 */
#include "game/level/loop/LevelLoopService.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/scene/Runtime.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/loop/LastLevelRecord.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/profile/LevelManagerService.h"

namespace hive {

namespace {
// Turns a call made before the first level start into an exception instead of a null dereference.
// The reference it returns dies with the object at the next start, so callers should not keep it.
template <class T>
T& PerLevel(const std::unique_ptr<T>& object) {
    if (!object) throw hf::InvalidOperationError("no level has been started");
    return *object;
}
}  // namespace

LevelLoopService::LevelLoopService(IEnemyService& enemyService, IAreaContext& areaContext,
                                   IEnemyStorage& enemyStorage, IPlayerService& playerService,
                                   IStaticDataService& staticData, IGameFactory& gameFactory,
                                   ICameraService& cameraService, IPickableStorage& pickableStorage,
                                   IUIFactory& uiFactory, ILevelManagerService& levelManager,
                                   IWeaponsService& weaponsService, ISoundEffectService& soundEffectService,
                                   hf::Runtime& runtime)
    : _enemyService(enemyService),
      _areaContext(areaContext),
      _enemyStorage(enemyStorage),
      _playerService(playerService),
      _staticData(staticData),
      _gameFactory(gameFactory),
      _cameraService(cameraService),
      _pickableStorage(pickableStorage),
      _uiFactory(uiFactory),
      _levelManager(levelManager),
      _weaponsService(weaponsService),
      _soundEffectService(soundEffectService),
      _runtime(runtime) {}

// Defaulted here rather than in the header, because destroying the unique_ptr members needs the
// complete types included above.
LevelLoopService::~LevelLoopService() = default;

int LevelLoopService::SecondsOnLevel() const {
    return static_cast<int>(std::floor(_timeOnLevel));
}

LevelWallet& LevelLoopService::LevelWallet() {
    return PerLevel(_levelWallet);
}
LevelStatsController& LevelLoopService::LevelStatsController() {
    return PerLevel(_levelStatsController);
}
LevelTasksProcessor& LevelLoopService::TasksProcessor() {
    return PerLevel(_levelTasksProcessor);
}
TargetPointsController& LevelLoopService::TargetPointsController() {
    return PerLevel(_targetPointsController);
}
LevelExperienceController& LevelLoopService::ExperienceController() {
    return PerLevel(_experienceController);
}
LevelSoftEventsController& LevelLoopService::SoftEventsController() {
    return PerLevel(_softEventsController);
}
LevelTextNotificationService& LevelLoopService::NotificationService() {
    return PerLevel(_notificationService);
}
EnemySpawner& LevelLoopService::EnemySpawner() {
    return PerLevel(_enemySpawner);
}
LevelPerkService& LevelLoopService::LevelPerkService() {
    return PerLevel(_levelPerkService);
}

const LevelStaticData& LevelLoopService::CurrentLevelData() const {
    const auto* data = _levelManager.CurrentLevelStaticData();
    if (!data) throw hf::InvalidOperationError("no level is selected");
    return *data;
}

std::unique_ptr<LevelTasksProcessor> LevelLoopService::CreateTasksProcessor() {
    return std::make_unique<LevelTasksProcessor>(
        *this, _areaContext, _enemyService, _enemyStorage, _playerService, _gameFactory, _cameraService,
        _pickableStorage, _staticData, _uiFactory, _soundEffectService);
}

void LevelLoopService::StartLevel() {
    _timeOnLevel = 0;
    _lastSecondOnLevel = 0;
    // The old processor is unsubscribed while the objects it worked alongside still exist; on the
    // first start there is none.
    if (_levelTasksProcessor) _levelTasksProcessor->UnSubscribe();
    _levelWallet = std::make_unique<hive::LevelWallet>();
    // Until this level ends there is no record, so LastLevelRecord returns null from here on.
    _lastLevelRecord.reset();
    _levelTasksProcessor = CreateTasksProcessor();
    // During Subscribe only the wallet and the processor are new: the accessors for the other
    // per-level objects still give the previous level's, or throw on the first start.
    _levelTasksProcessor->Subscribe();
    _experienceController = std::make_unique<LevelExperienceController>(_staticData);
    _targetPointsController = std::make_unique<hive::TargetPointsController>();
    // Its calculators read the experience controller and the equipped weapon now.
    _levelPerkService.reset();
    // The old service is gone before this one is built; a plain assignment would construct the new
    // one while the old still lived.
    _levelPerkService = std::make_unique<hive::LevelPerkService>(*this);
    _softEventsController = std::make_unique<LevelSoftEventsController>();
    _notificationService = std::make_unique<LevelTextNotificationService>();
    // The old counter must stop before the new one starts counting.
    _levelStatsController.reset();
    _levelStatsController = std::make_unique<hive::LevelStatsController>(_enemyService.EnemyKilled());
    _enemySpawner =
        std::make_unique<hive::EnemySpawner>(_enemyService, CurrentLevelData(), _runtime.GetTime());
    _levelLoopIsActive = true;
}

// Starts the scenario at the processor's current task rather than at the first, so a second call
// within a level keeps its place. The clock and the per-level objects are left as they are.
void LevelLoopService::ActivateLevel() {
    _enemyStorage.Clean();
    // Items still lying on the level stay registered: after a continue the dynamite and the scene's own
    // pickables must still be found.
    _pickableStorage.CleanGone();
    auto& processor = PerLevel(_levelTasksProcessor);
    processor.StartScenario(processor.CurrentTaskIndex());
    _levelLoopIsActive = true;
}

// The level index and the progress flag are read at this call, so progress has to be added
// afterwards for the record to describe the level just won.
void LevelLoopService::OnLevelCompleted(const RewardContainer& rewardContainer) {
    int index = _levelManager.CurrentLevelIndex();
    bool wasProgressLevel = _levelManager.CanAddProgress();
    _lastLevelRecord = std::make_unique<hive::LastLevelRecord>(index, wasProgressLevel, rewardContainer);
    _levelLoopIsActive = false;
}

// A failed level never counts as progress, so the flag is fixed to false.
void LevelLoopService::OnLevelFailed(const RewardContainer& rewardContainer) {
    _lastLevelRecord =
        std::make_unique<hive::LastLevelRecord>(_levelManager.CurrentLevelIndex(), false, rewardContainer);
    _levelLoopIsActive = false;
}

void LevelLoopService::Update() {
    if (!_levelLoopIsActive) return;
    _timeOnLevel += _runtime.GetTime().deltaTime;
    OnUpdate.Raise();
    // The clock is compared in whole seconds: going from 2.9 to 3.1 raises the event once, and a
    // long frame from 2.9 to 5.1 also raises it once, with SecondsOnLevel already at 5.
    if (SecondsOnLevel() > _lastSecondOnLevel) {
        _lastSecondOnLevel = SecondsOnLevel();
        _onTimeChanged.Raise();
    }
    // A handler above may have ended the level; the spawner still belongs to this frame.
    PerLevel(_enemySpawner).Update();
}

}  // namespace hive
