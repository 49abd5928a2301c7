/*
 * Turns the scene's acts into tasks and runs them one at a time. StartScenario() builds the tasks
 * and queues those from the start index on; TakeNextTask() makes the front one current and sets
 * its wait. Subscribe() connects the level's clock, whose seconds count down that wait and whose
 * frames tick the current task. When a task completes, its signal leads back here to take the next
 * or to report that all are done. The queue and the current task are plain pointers into
 * _allLevelTasks, which owns the tasks.
 */
#include "game/level/scenario/LevelTasksProcessor.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/PlayerService.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/scenario/CutSceneLevelTask.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/DestroyEnemyHiveTask.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/scenario/EliminateAllEnemiesTask.h"
#include "game/level/scenario/FinalLevelTask.h"
#include "game/level/scenario/KillBossAct.h"
#include "game/level/scenario/KillBossTask.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/SpawnPlayerLevelTask.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"
#include "game/level/scenario/ZoneControlAct.h"
#include "game/level/scenario/ZoneControlTask.h"

namespace hive {

LevelTasksProcessor::LevelTasksProcessor(LevelLoopService& levelLoopService, IAreaContext& areaContext,
                                         IEnemyService& enemyService, IEnemyStorage& enemyStorage,
                                         IPlayerService& playerService, IGameFactory& gameFactory,
                                         ICameraService& cameraService, IPickableStorage& pickableStorage,
                                         IStaticDataService& staticData, IUIFactory& uiFactory,
                                         ISoundEffectService& soundEffectService)
    : _levelLoopService(levelLoopService),
      _areaContext(areaContext),
      _enemyService(enemyService),
      _enemyStorage(enemyStorage),
      _playerService(playerService),
      _gameFactory(gameFactory),
      _cameraService(cameraService),
      _pickableStorage(pickableStorage),
      _staticData(staticData),
      _uiFactory(uiFactory),
      _soundEffectService(soundEffectService) {}

// Every handler is owned by this processor, so the signals drop them by themselves.
LevelTasksProcessor::~LevelTasksProcessor() = default;

// Picks the task by the act's run-time type and gives null for a kind that has none, which
// FillTasks() skips. A new act kind needs a branch here and a matching test in IsTaskAct().
std::unique_ptr<LevelTask> LevelTasksProcessor::CreateTask(LevelScenarioAct& act) {
    if (auto* eliminate = dynamic_cast<EliminateAllEnemiesAct*>(&act))
        return std::make_unique<EliminateAllEnemiesTask>(_enemyService, *eliminate);
    if (auto* cutScene = dynamic_cast<CutSceneAct*>(&act)) {
        // Tested inside the cut scene branch because a final act is a cut scene act too; the plain
        // cut scene task below would otherwise take it.
        if (dynamic_cast<FinalAct*>(cutScene))
            return std::make_unique<FinalLevelTask>(_pickableStorage, _playerService, _cameraService,
                                                    *cutScene);
        return std::make_unique<CutSceneLevelTask>(_pickableStorage, _playerService, _cameraService,
                                                   *cutScene);
    }
    if (auto* spawnPlayer = dynamic_cast<SpawnPlayerAct*>(&act))
        return std::make_unique<SpawnPlayerLevelTask>(_playerService, _cameraService, *spawnPlayer);
    if (auto* capture = dynamic_cast<CaptureItemAct*>(&act))
        return std::make_unique<CaptureItemTask>(*capture);
    if (auto* zone = dynamic_cast<ZoneControlAct*>(&act)) return std::make_unique<ZoneControlTask>(*zone);
    if (auto* take = dynamic_cast<TakePickableAct*>(&act)) return std::make_unique<TakePickableTask>(*take);
    if (auto* hive = dynamic_cast<DestroyEnemyHiveLevelAct*>(&act))
        return std::make_unique<DestroyEnemyHiveTask>(_enemyService, *hive);
    if (auto* boss = dynamic_cast<KillBossAct*>(&act))
        return std::make_unique<KillBossTask>(_enemyService, *boss);
    return nullptr;
}

// Mirrors the branches of CreateTask(). Final acts need no test of their own, since they pass as
// cut scene acts.
bool LevelTasksProcessor::IsTaskAct(const LevelScenarioAct& act) {
    return dynamic_cast<const EliminateAllEnemiesAct*>(&act) != nullptr ||
           dynamic_cast<const CutSceneAct*>(&act) != nullptr ||
           dynamic_cast<const SpawnPlayerAct*>(&act) != nullptr ||
           dynamic_cast<const CaptureItemAct*>(&act) != nullptr ||
           dynamic_cast<const ZoneControlAct*>(&act) != nullptr ||
           dynamic_cast<const TakePickableAct*>(&act) != nullptr ||
           dynamic_cast<const DestroyEnemyHiveLevelAct*>(&act) != nullptr ||
           dynamic_cast<const KillBossAct*>(&act) != nullptr;
}

void LevelTasksProcessor::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    _timeChanged = _levelLoopService.OnTimeChanged().Connect(*this, [this] { OnSecond(); });
    _update = _levelLoopService.OnUpdate.Connect(*this, [this] { OnFrame(); });
}

// Ends the current task without reporting it as completed or failed, then lets go of the level's
// clock. A second call does nothing.
void LevelTasksProcessor::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* task = std::exchange(_currentLevelTask, nullptr)) {
        StopListening();
        task->DeactivateTask();
    }
    _levelLoopService.OnTimeChanged().Disconnect(_timeChanged);
    _levelLoopService.OnUpdate.Disconnect(_update);
}

// Rebuilds every task from the acts, so it serves both a first start and a restart from a later
// act.
void LevelTasksProcessor::StartScenario(int startTaskIndex) {
    if (auto* task = std::exchange(_currentLevelTask, nullptr)) {
        StopListening();
        task->DeactivateTask();
    }
    _currentTaskIndex = startTaskIndex;
    FillTasks(startTaskIndex);
    TakeNextTask();
}

void LevelTasksProcessor::FillTasks(int startTaskIndex) {
    _levelTasks.clear();
    const auto& acts = _areaContext.LevelScenario().ScenarioActs();
    // With five acts, 0 to 4 are valid and 5 throws; an empty list rejects every index. The check
    // comes before the old tasks are retired, so they keep their place if it throws.
    if (startTaskIndex < 0 || static_cast<size_t>(startTaskIndex) >= acts.size())
        throw hf::ArgumentError(fmt::format("{} is more than scenario act available", startTaskIndex));
    // Moved aside and not destroyed here, so pointers to the old tasks, or a call still running in
    // one, stay valid.
    for (auto& task : _allLevelTasks) _retiredTasks.push_back(std::move(task));
    _allLevelTasks.clear();
    for (size_t i = 0; i < acts.size(); ++i) {
        auto* act = acts[i].TryGet();
        // Skipped acts still use up their index: if act 1 of three has no task, the tasks made
        // have ids 0 and 2.
        if (!act) continue;
        auto task = CreateTask(*act);
        if (!task) continue;
        task->Construct(_staticData, _gameFactory, _uiFactory, _levelLoopService, static_cast<int>(i), *act,
                        _soundEffectService);
        // Earlier tasks are kept and marked done so that CompletedPercent() counts them after a
        // start in mid-scenario.
        if (static_cast<int>(i) < startTaskIndex) task->SetAsCompleted();
        _allLevelTasks.push_back(std::move(task));
    }
    // Queued by id, so an act without a task cannot shift the start onto the wrong task.
    for (auto& task : _allLevelTasks)
        if (task->ID() >= startTaskIndex) _levelTasks.push_back(task.get());
}

void LevelTasksProcessor::TakeNextTask() {
    if (_levelTasks.empty()) {
        _currentLevelTask = nullptr;
        return;
    }
    LevelTask& task = *_levelTasks.front();
    _levelTasks.pop_front();
    _currentLevelTask = &task;
    // Connected before any activation, because a task may complete while it is being activated.
    _taskCompleted = task.TaskCompleted.Connect(*this, [this](LevelTask& t) { OnTaskCompleted(t); });
    _taskFailed = task.TaskFailed.Connect(*this, [this](LevelTask& t) { OnTaskFailed(t); });
    _currentTaskIndex = task.ID();
    _startWaitTimer = task.WaitForStartTime();
    // No wait means that the task starts within this call. If its condition does not hold yet, a
    // timer of 1 makes OnSecond() try again each second.
    if (_startWaitTimer == 0) {
        if (StartConditionHolds())
            ActivateCurrentTask();
        else
            _startWaitTimer = 1;
    }
}

// Only DynamiteInBag is tested, and it needs a player carrying dynamite; any other condition
// counts as met.
bool LevelTasksProcessor::StartConditionHolds() const {
    if (!_currentLevelTask) return false;
    if (_currentLevelTask->StartCondition() != TaskStartCondition::DynamiteInBag) return true;
    Player* player = _playerService.Player();
    return player && player->PickableBag().HasItem(PickableItemTypeID::Dynamite);
}

void LevelTasksProcessor::ActivateCurrentTask() {
    // A missing player does not hold the task back, so a task can start before there is one.
    if (_playerService.HasPlayer()) {
        auto& player = *_playerService.Player();
        if (player.DeathControl().IsDead()) return;
    }
    // Held as a reference because activation can complete the task and move _currentLevelTask on;
    // the signal below must still name the task that was started here.
    LevelTask& task = *_currentLevelTask;
    task.ActivateTask();
    TaskActivated.Raise(task);
}

void LevelTasksProcessor::OnFrame() {
    // The cast gives null both for no current task and for a task that does not want frames, so
    // one test covers both.
    if (auto* updateable = dynamic_cast<IUpdateableLevelTask*>(_currentLevelTask)) updateable->UpdateTime();
}

void LevelTasksProcessor::OnSecond() {
    if (!_currentLevelTask) return;
    // With a wait of 3, the ticks bring it to 2, 1 and 0, and the task starts on the third.
    if (!_currentLevelTask->IsActive() && _startWaitTimer > 0) {
        if (--_startWaitTimer == 0) {
            if (StartConditionHolds())
                ActivateCurrentTask();
            else
                _startWaitTimer = 1;
        }
    }
    // Read again because the activation above may have changed the current task. A task that has
    // just started gets its first second's update in this same tick.
    if (_currentLevelTask && _currentLevelTask->IsActive())
        if (auto* seconds = dynamic_cast<IUpdateSecondsLevelTask*>(_currentLevelTask)) seconds->UpdateTime();
}

void LevelTasksProcessor::OnTaskCompleted(LevelTask& task) {
    // Done first, while the completed task is still current: TakeNextTask() overwrites both the
    // current task and the two stored connections.
    StopListening();
    TaskCompleted.Raise(task);
    // Holds for the final level task as well, which derives from the cut scene task. Listeners
    // hear of the end of the scene before the next task is taken.
    if (dynamic_cast<CutSceneLevelTask*>(&task)) {
        if (Player* player = _playerService.Player()) player->UndeadControl().EnableUndead(1);
        OnCutSceneCompleted.Raise();
    }
    if (!_levelTasks.empty())
        TakeNextTask();
    else
        AllTaskCompleted.Raise();
}

// Takes no further task: the queue stays as it is until StartScenario() rebuilds it.
void LevelTasksProcessor::OnTaskFailed(LevelTask& task) {
    StopListening();
    TaskFailed.Raise(task);
}

void LevelTasksProcessor::StopListening() {
    if (!_currentLevelTask) return;
    _currentLevelTask->TaskCompleted.Disconnect(_taskCompleted);
    _currentLevelTask->TaskFailed.Disconnect(_taskFailed);
}

hf::SceneObject* LevelTasksProcessor::Target() const {
    return _currentLevelTask ? _currentLevelTask->Target() : nullptr;
}

// The cast is null when there is no current task, so IsActive() is not reached then. A cut scene
// still waiting to start does not count.
bool LevelTasksProcessor::IsCutSceneActive() const {
    return dynamic_cast<const CutSceneLevelTask*>(_currentLevelTask) != nullptr &&
           _currentLevelTask->IsActive();
}

// The share of tasks done, from 0 to 1: three of four gives 0.75. Acts that got no task are not in
// the total, and without tasks the result is 0.
float LevelTasksProcessor::CompletedPercent() const {
    if (_allLevelTasks.empty()) return 0;
    auto done = std::count_if(_allLevelTasks.begin(), _allLevelTasks.end(),
                              [](const auto& t) { return t->IsCompleted(); });
    return std::clamp(static_cast<float>(done) / static_cast<float>(_allLevelTasks.size()), 0.0f, 1.0f);
}

}  // namespace hive
