/*
 * Holds the life cycle that the concrete tasks build on. After Construct(), ActivateTask() starts
 * the wave, text, pointers, spawn points and objects, then calls the derived Subscribe(). The task
 * ends through Complete() or Failed(), and both finish in DeactivateTask(), which undoes the
 * subscriptions and highlights. The act is held by a reference that can become empty, so each step
 * looks it up again and copes with null.
 */
#include "game/level/scenario/LevelTask.h"

#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/ManualSpawnZone.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/objects/ScenarioObject.h"
#include "game/level/scenario/FinishTaskEventsProcessor.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

LevelTask::LevelTask() = default;
// Defined here, where FinishTaskEventsProcessor is a complete type; the header only declares it,
// and the unique_ptr member needs the full type to delete it.
LevelTask::~LevelTask() = default;

// Must run before the task is activated: the accessors dereference these pointers unchecked. The
// services are borrowed and have to outlive the task.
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
    // Cleared so that a task which has already ended can be started again.
    _isCompleted = false;
    _isActive = true;
    if (auto* act = ScenarioAct()) {
        LevelLoopService().EnemySpawner().TryActivateWave(act->EnemySpawnerWavePresetTypeID);
        LevelLoopService().NotificationService().ShowNotification(act->Description);
    }
    TryHighlightTargets(true);
    if (auto* act = ScenarioAct(); act && act->StartObjectsDone) {
        // A restart after a continue: the spawn points and objects stay as the first start left them,
        // and only the manual zones make their enemies anew.
        for (auto& entry : act->ActivateSpawnPointsList)
            if (auto* zone = dynamic_cast<ManualSpawnZone*>(entry.TryGet())) CreateZoneEnemies(*zone);
    } else {
        ActivateSpawnPoints();
        if (act) {
            ActivateObjects(act->ObjectsToActivateOnStart);
            // Kept on the act, not the task, so it survives when a new task is made from the same
            // act.
            act->StartObjectsDone = true;
        }
    }
    // Comes after the wave, zones and objects have been started, so a derived task hooks up to a
    // level that is already set.
    Subscribe();
    TaskActivated.Raise();
}

// The flags change before any signal is raised, so handlers already see the task as completed and
// inactive.
void LevelTask::Complete() {
    _isCompleted = true;
    _isActive = false;
    // LevelTasksProcessor answers this by taking the next task, which can start inside this call
    // when its wait is zero, before the steps below run.
    TaskCompleted.Raise(*this);
    if (auto* act = ScenarioAct()) ActivateObjects(act->ObjectsToActivateOnComplete);
    if (auto* act = ScenarioAct(); act && !act->FinishTaskEvents.empty()) {
        _finishTaskEventsProcessor =
            std::make_unique<FinishTaskEventsProcessor>(act->FinishTaskEvents, LevelLoopService());
        _finishTaskEventsProcessor->Process();
    }
    DeactivateTask();
}

// Leaves _isCompleted as it was and runs neither the on-complete objects nor the finish events.
void LevelTask::Failed() {
    _isActive = false;
    TaskFailed.Raise(*this);
    DeactivateTask();
}

// Does not touch _isActive; Complete() and Failed() clear it before they get here.
void LevelTask::DeactivateTask() {
    StopCompleteOnNextTick();
    TryHighlightTargets(false);
    UnSubscribe();
    TaskDeactivated.Raise();
}

// Marks the task done without raising a signal or touching its objects. The processor uses it for
// tasks that lie before the start index.
void LevelTask::SetAsCompleted() {
    StopCompleteOnNextTick();
    if (_isActive) UnSubscribe();
    _isCompleted = true;
    _isActive = false;
}

void LevelTask::CompleteOnNextTick() {
    if (_completeOnTickPending) return;
    _completeOnTickPending = true;
    _completeOnTick = LevelLoopService().OnTimeChanged().Connect(*this, [this] {
        // Disconnects first, which makes this a single shot; the same call inside DeactivateTask()
        // then finds nothing pending.
        StopCompleteOnNextTick();
        if (_isActive) Complete();
    });
}

void LevelTask::StopCompleteOnNextTick() {
    if (!_completeOnTickPending) return;
    _completeOnTickPending = false;
    LevelLoopService().OnTimeChanged().Disconnect(_completeOnTick);
}

void LevelTask::TryHighlightTargets(bool show) {
    auto* act = ScenarioAct();
    if (!act) return;
    // An absent list means that the act has no pointers to show or hide.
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
        // A toggle: an act that lists a running point switches it off, and one that lists an idle
        // point starts it.
        if (point->IsActive)
            point->DeActivate();
        else
            point->Activate();
        // A manual zone makes its enemies whichever way it was just toggled.
        if (auto* zone = dynamic_cast<ManualSpawnZone*>(point)) CreateZoneEnemies(*zone);
    }
}

void LevelTask::CreateZoneEnemies(ManualSpawnZone& zone) {
    auto& enemyService = LevelLoopService().EnemyService();
    for (const auto& spawner : zone.Spawners) {
        for (Enemy* enemy : enemyService.CreateEnemies(spawner)) {
            if (zone.MarkEnemiesAsSleeping) enemy->PutToSleep();
            // A random turn about the vertical axis, so the group does not all face one way: a
            // value of 0.25 gives 90 degrees.
            enemy->Object().SetEulerAngles({0, hf::Random::Gameplay().Value() * 360.0F, 0});
        }
    }
}

void LevelTask::ActivateObjects(const std::vector<hf::Ref<ScenarioObject>>& objects) {
    for (const auto& entry : objects)
        if (auto* object = entry.TryGet()) object->Activate();
}

}  // namespace hive
