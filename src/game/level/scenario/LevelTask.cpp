#include "game/level/scenario/LevelTask.h"

#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/scenario/FinishTaskEventsProcessor.h"
#include "game/level/spawning/EnemySpawner.h"

namespace hive {

LevelTask::LevelTask() = default;
LevelTask::~LevelTask() = default;

void LevelTask::Construct(IStaticDataService& staticData, IGameFactory& gameFactory, IUIFactory& uiFactory,
                          ILevelLoopService& levelLoopService, int id, LevelScenarioAct& scenarioAct,
                          ISoundEffectService& soundEffectService) {
    _staticData = &staticData;
    _gameFactory = &gameFactory;
    _uiFactory = &uiFactory;
    _levelLoopService = &levelLoopService;
    _id = id;
    _scenarioAct = scenarioAct;
    _soundEffectService = &soundEffectService;
}

int LevelTask::WaitForStartTime() const {
    auto* act = ScenarioAct();
    return act ? act->PreStartTime : 0;
}

void LevelTask::ActivateTask() {
    if (_isActive)
        throw hf::InvalidOperationError(hf::ReadableTypeName(typeid(*this)) + " is already activated");
    _isCompleted = false;
    _isActive = true;
    if (auto* act = ScenarioAct()) {
        LevelLoopService().EnemySpawner().TryActivateWave(act->EnemySpawnerWavePresetTypeID);
        LevelLoopService().NotificationService().ShowNotification(act->Description);
    }
    TryHighlightTargets(true);
    ActivateSpawnPoints();
    Subscribe();
    TaskActivated.Raise();
}

void LevelTask::Complete() {
    _isCompleted = true;
    _isActive = false;
    TaskCompleted.Raise(*this);
    if (auto* act = ScenarioAct(); act && !act->FinishTaskEvents.empty()) {
        _finishTaskEventsProcessor =
            std::make_unique<FinishTaskEventsProcessor>(act->FinishTaskEvents, LevelLoopService());
        _finishTaskEventsProcessor->Process();
    }
    DeactivateTask();
}

void LevelTask::Failed() {
    _isActive = false;
    TaskFailed.Raise(*this);
    DeactivateTask();
}

void LevelTask::DeactivateTask() {
    TryHighlightTargets(false);
    UnSubscribe();
    TaskDeactivated.Raise();
}

void LevelTask::SetAsCompleted() {
    if (_isActive) UnSubscribe();
    _isCompleted = true;
    _isActive = false;
}

void LevelTask::TryHighlightTargets(bool show) {
    auto* act = ScenarioAct();
    if (!act) return;
    auto targets = act->HighlightTargetsList();
    if (!targets) return;
    auto& points = LevelLoopService().TargetPointsController();
    for (IAimTarget* target : *targets) {
        if (!target || !target->IsAlive()) continue;
        if (show)
            points.StartHighlightTarget(*target);
        else
            points.StopHighlightTarget(*target);
    }
}

void LevelTask::ActivateSpawnPoints() {
    auto* act = ScenarioAct();
    if (!act) return;
    for (auto& entry : act->ActivateSpawnPointsList) {
        auto* point = entry.TryGet();
        if (!point || point->IsDestroyed() || point->Object().IsDestroyed()) {
            hf::Log::Error("null spawnpoint at {}", act->Object().Name());
            continue;
        }
        if (point->IsActive)
            point->DeActivate();
        else
            point->Activate();
    }
}

}  // namespace hive
