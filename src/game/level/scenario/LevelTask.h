#pragma once
// What every level task shares: its state, its callbacks and its start, completion and stop steps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IGameFactory;
class ILevelLoopService;
class ISoundEffectService;
class IStaticDataService;
class IUIFactory;
class FinishTaskEventsProcessor;
class ManualSpawnZone;
class ScenarioObject;

/// Ticked by the task processor once per level frame, also while the task waits to start.
class IUpdateableLevelTask {
public:
    virtual ~IUpdateableLevelTask() = default;
    virtual void UpdateTime() = 0;
};

/// Ticked by the task processor once per whole level second while the task is active.
class IUpdateSecondsLevelTask {
public:
    virtual ~IUpdateSecondsLevelTask() = default;
    virtual void UpdateTime() = 0;
};

/// One step of the level, made from one act; the concrete kinds add their objective.
class LevelTask : public hf::Tracked {
public:
    LevelTask();
    ~LevelTask() override;
    LevelTask(const LevelTask&) = delete;
    LevelTask& operator=(const LevelTask&) = delete;

    virtual hf::SceneObject* Target() const { return nullptr; }
    /// The resource path of the task strip's icon; empty in the base.
    virtual std::string Ico() const { return {}; }
    virtual bool IsProgressable() const { return false; }
    virtual float Progress() const { return 0; }
    virtual bool IsVisibleTask() const { return true; }
    virtual hive::TaskStartCondition StartCondition() const { return TaskStartCondition::Nothing; }
    virtual int WaitForStartTime() const;
    virtual void ActivateTask();
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}
    virtual void Complete();
    virtual void Failed();

    void Construct(IStaticDataService& staticData, IGameFactory& gameFactory, IUIFactory& uiFactory,
                   ILevelLoopService& levelLoopService, int id, LevelScenarioAct& scenarioAct,
                   ISoundEffectService& soundEffectService);
    void DeactivateTask();
    void SetAsCompleted();

    int ID() const { return _id; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsActive() const { return _isActive; }

    hf::Signal<LevelTask&> TaskCompleted;
    hf::Signal<LevelTask&> TaskFailed;
    hf::Signal<> TaskUpdated;
    hf::Signal<> TaskDeactivated;
    hf::Signal<> TaskActivated;

protected:
    /// The act, or null once its scene object is gone.
    LevelScenarioAct* ScenarioAct() const { return _scenarioAct.TryGet(); }
    ILevelLoopService& LevelLoopService() const { return *_levelLoopService; }
    IGameFactory& GameFactory() const { return *_gameFactory; }
    IStaticDataService& StaticData() const { return *_staticData; }
    IUIFactory& UIFactory() const { return *_uiFactory; }
    ISoundEffectService& SoundEffectService() const { return *_soundEffectService; }
    /// For a task that starts on an object which is already done: it completes at the next whole level
    /// second, outside its own activation, unless it has stopped by then.
    void CompleteOnNextTick();

private:
    void StopCompleteOnNextTick();
    void TryHighlightTargets(bool show);
    void ActivateSpawnPoints();
    void CreateZoneEnemies(ManualSpawnZone& zone);
    static void ActivateObjects(const std::vector<hf::Ref<ScenarioObject>>& objects);

    int _id = 0;
    bool _isCompleted = false;
    bool _isActive = false;
    hf::Ref<LevelScenarioAct> _scenarioAct;
    ILevelLoopService* _levelLoopService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    IStaticDataService* _staticData = nullptr;
    IUIFactory* _uiFactory = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    std::unique_ptr<FinishTaskEventsProcessor> _finishTaskEventsProcessor;
    hf::Connection _completeOnTick;
    bool _completeOnTickPending = false;
};

}  // namespace hive
