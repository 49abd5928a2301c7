#pragma once
// Runs the level's scenario: one task after another, each after its start wait.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IAreaContext;
class ICameraService;
class IEnemyService;
class IEnemyStorage;
class IGameFactory;
class IPickableStorage;
class IPlayerService;
class ISoundEffectService;
class IStaticDataService;
class IUIFactory;
class LevelLoopService;
class LevelScenarioAct;
class LevelTask;

/// Makes a task of every act of the loaded scene's scenario and plays them in act order, counting each
/// start wait in whole level seconds.
class LevelTasksProcessor : public hf::Tracked {
public:
    LevelTasksProcessor(LevelLoopService& levelLoopService, IAreaContext& areaContext,
                        IEnemyService& enemyService, IEnemyStorage& enemyStorage,
                        IPlayerService& playerService, IGameFactory& gameFactory,
                        ICameraService& cameraService, IPickableStorage& pickableStorage,
                        IStaticDataService& staticData, IUIFactory& uiFactory,
                        ISoundEffectService& soundEffectService);
    LevelTasksProcessor(const LevelTasksProcessor&) = delete;
    LevelTasksProcessor& operator=(const LevelTasksProcessor&) = delete;
    ~LevelTasksProcessor() override;

    void Subscribe();
    /// Stops the current task and the level loop's ticks.
    void UnSubscribe();
    /// Rebuilds every task from the acts; those before `startTaskIndex` count as completed.
    void StartScenario(int startTaskIndex);

    int CurrentTaskIndex() const { return _currentTaskIndex; }
    /// The task waiting or running now; stays on the last task after it completes.
    LevelTask* CurrentLevelTask() const { return _currentLevelTask; }
    const std::vector<std::unique_ptr<LevelTask>>& AllLevelTasks() const { return _allLevelTasks; }
    hf::SceneObject* Target() const;
    /// The current task is an active cut scene; the magnet draws nothing in then.
    bool IsCutSceneActive() const;
    /// The share of tasks completed, in 0..1.
    float CompletedPercent() const;
    /// Whether the act is of a kind that yields a task; a level scene holds no other acts.
    static bool IsTaskAct(const LevelScenarioAct& act);

    hf::Signal<LevelTask&> TaskActivated;
    hf::Signal<LevelTask&> TaskCompleted;
    hf::Signal<LevelTask&> TaskFailed;
    hf::Signal<> AllTaskCompleted;
    hf::Signal<> OnCutSceneCompleted;

protected:
    /// The task of the act's kind, or null for an act of no task kind.
    virtual std::unique_ptr<LevelTask> CreateTask(LevelScenarioAct& act);

    IEnemyService& EnemyService() const { return _enemyService; }
    IPlayerService& PlayerService() const { return _playerService; }
    ICameraService& CameraService() const { return _cameraService; }
    IPickableStorage& PickableStorage() const { return _pickableStorage; }

private:
    void FillTasks(int startTaskIndex);
    void TakeNextTask();
    bool StartConditionHolds() const;
    void ActivateCurrentTask();
    void OnFrame();
    void OnSecond();
    void OnTaskCompleted(LevelTask& task);
    void OnTaskFailed(LevelTask& task);
    void StopListening();

    LevelLoopService& _levelLoopService;
    IAreaContext& _areaContext;
    IEnemyService& _enemyService;
    IEnemyStorage& _enemyStorage;
    IPlayerService& _playerService;
    IGameFactory& _gameFactory;
    ICameraService& _cameraService;
    IPickableStorage& _pickableStorage;
    IStaticDataService& _staticData;
    IUIFactory& _uiFactory;
    ISoundEffectService& _soundEffectService;

    int _currentTaskIndex = 0;
    LevelTask* _currentLevelTask = nullptr;
    std::vector<std::unique_ptr<LevelTask>> _allLevelTasks;
    // Tasks of earlier scenario starts: a task that restarts the scenario from its own callback is still
    // running, so it is dropped only with the processor.
    std::vector<std::unique_ptr<LevelTask>> _retiredTasks;
    std::deque<LevelTask*> _levelTasks;
    int _startWaitTimer = 0;
    bool _isSubscribed = false;
    hf::Connection _timeChanged;
    hf::Connection _update;
    hf::Connection _taskCompleted;
    hf::Connection _taskFailed;
};

}  // namespace hive
