/*
 * Runs the level loop without a real scene, enemies or display, and checks its clock, its restarts
 * and the order of its tasks. `StartLevel` builds a new set of level objects, `ActivateLevel`
 * begins the scenario, and `Frame` then moves the clock by hand. The loop gets its task processor
 * from the fixture, and that processor turns every scenario act into a scripted task. These tasks
 * finish only when a test says so and write to one shared log, which shows what the loop did to
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/CameraService.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/LastLevelRecord.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/profile/LevelManagerService.h"
#include "game/ui/UIFactory.h"

namespace hive::test {
namespace {

// Stands in for enemy creation. Nothing is ever added to its storage, so the level has no living
// enemy, and tests raise `killed` themselves to report a death.
class FakeEnemyService : public IEnemyService {
public:
    hf::Signal<Enemy&>& EnemyKilled() override { return killed; }
    IEnemyStorage& EnemyStorage() override { return storage; }
    void SetEnemiesPower(float) override {}
    void OnEnemyKilled(Enemy&) override {}
    std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig&) override { return {}; }
    /// Counts the groups asked for; no enemy is made.
    std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>&) override {
        ++groups;
        return {};
    }
    std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner&) override { return {}; }
    hf::Signal<Enemy&> killed;
    // The namespace is spelled out because the method `EnemyStorage()` hides the type's name
    // inside this class.
    hive::EnemyStorage storage;
    int groups = 0;
};

/// No level object is made in these tests.
class NoGameFactory : public IGameFactory {
public:
    // The loop has to manage without a display. The creating methods throw, so a test that reaches
    // one fails instead of going on with a made-up object.
    hive::GameHud* GameHud() const override { return nullptr; }
    hive::GameHud& CreateGameHud() override { throw hf::InvalidOperationError("no display in this test"); }
    Player& CreatePlayer(hf::Vec3, hf::Quat, hf::SceneObject&) override { throw Unused(); }
    hf::SceneObject& CreatePrefab(const hf::SceneObject&) override { throw Unused(); }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3, hf::SceneObject&,
                                 const ThrowConfig*) override {
        throw Unused();
    }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3) override { throw Unused(); }
    hf::SceneObject& CreateGrenadeItem(GrenadeTypeID, hf::Vec3) override { throw Unused(); }
    SpawnPlayerScenarioObject& CreateSpawnObject() override { throw Unused(); }

private:
    static hf::InvalidOperationError Unused() { return hf::InvalidOperationError("unused"); }
};

/// The scenario of a scene that the test holds; the other parts are not read.
class ScenarioArea : public AreaContext {
public:
    // The pointer must be set before the first read, and it is not cleared when the scenario's
    // object is destroyed.
    LevelScenarioContext& LevelScenario() const override { return *scenario; }
    LevelScenarioContext* scenario = nullptr;
};

/// A task that its test completes or fails by hand and that writes its steps to a shared log.
class ScriptedTask : public LevelTask, public IUpdateSecondsLevelTask {
public:
    explicit ScriptedTask(std::vector<std::string>& log) : _log(log) {}
    void ActivateTask() override {
        // The base activates the task first; the log entry follows it.
        LevelTask::ActivateTask();
        _log.push_back("activated " + std::to_string(ID()));
    }
    void UnSubscribe() override { _log.push_back("stopped " + std::to_string(ID())); }
    // Counts calls, not elapsed time: a frame that crosses two seconds adds one.
    void UpdateTime() override { ++seconds; }
    int seconds = 0;

private:
    // Not owned. The fixture declares its log before the loop, so the log outlives the tasks.
    std::vector<std::string>& _log;
};

class ScriptedProcessor : public LevelTasksProcessor {
public:
    using LevelTasksProcessor::LevelTasksProcessor;
    // Must be set before the first task is created, since `CreateTask` uses it unchecked. The
    // inherited constructors have no parameter for it.
    std::vector<std::string>* log = nullptr;

protected:
    std::unique_ptr<LevelTask> CreateTask(LevelScenarioAct&) override {
        return std::make_unique<ScriptedTask>(*log);
    }
};

/// Makes its processors through the test, so that they build scripted tasks.
class ScriptedLoop : public LevelLoopService {
public:
    using LevelLoopService::LevelLoopService;
    // Must be set before `StartLevel`; calling an empty function would throw.
    std::function<std::unique_ptr<LevelTasksProcessor>(LevelLoopService&)> makeProcessor;

protected:
    std::unique_ptr<LevelTasksProcessor> CreateTasksProcessor() override { return makeProcessor(*this); }
};

class LevelLoopTest : public LevelPerkTest {
protected:
    void SetUp() override {
        LevelPerkTest::SetUp();
        // A scenario of `ActCount` plain acts, each with no start wait.
        std::string acts, refs;
        for (int i = 0; i < ActCount; ++i) {
            // Act 1 is the exception with a wait of 3. For i = 1 this adds `,{"name": "A1", ...
            // "PreStartTime": 3}]}`; the comma is left out only before the first act.
            acts += std::string(i ? "," : "") + R"({"name": "A)" + std::to_string(i) +
                    R"(", "components": [{"type": "LevelScenarioAct", "PreStartTime": )" +
                    (i == 1 ? "3" : "0") + "}]}";
            // The context refers to its acts by object name, so these names must match the
            // children written above.
            refs += std::string(i ? "," : "") + "\"A" + std::to_string(i) + "\"";
        }
        _copy.Write("Test/Scenario", R"({"name": "Scenario", "components": [{"type": "LevelScenarioContext",
            "ScenarioActs": [)" + refs + R"(]}], "children": [)" +
                                         acts + "]}");
        Build(_copy.Root());
        // The component type has to be known before the template that names it is instantiated.
        _assets->Components().Register<LevelScenarioAct>();
        auto& scenario = hf::Instantiate(_assets->LoadTemplate("Test/Scenario"));
        _area.scenario = scenario.GetComponent<LevelScenarioContext>();
        _ui = std::make_unique<UIFactory>(*_assets, _container, StaticData());
        _sound = &Rt().CreateObject("Sound").AddComponent<SoundEffectService>();
        _levels = std::make_unique<LevelManagerService>(StaticData(), _progress, *_saveLoad);
        _levels->SelectLevel(0);
        _loop = std::make_unique<ScriptedLoop>(_enemies, _area, _enemies.storage, _players, StaticData(),
                                               _factory, _camera, _pickables, *_ui, *_levels, *_weapons,
                                               *_sound, Rt());
        // Called again for each started level, so every level gets its own processor, all writing
        // to the same log.
        _loop->makeProcessor = [this](LevelLoopService& loop) {
            auto processor = std::make_unique<ScriptedProcessor>(loop, _area, _enemies, _enemies.storage,
                                                                 _players, _factory, _camera, _pickables,
                                                                 StaticData(), *_ui, *_sound);
            processor->log = &_log;
            return processor;
        };
    }
    /// One frame of `seconds` of scaled level time.
    void Frame(float seconds) {
        // Sets the frame time directly and updates only the loop; the rest of the runtime does not
        // advance.
        Rt().GetTime().deltaTime = seconds;
        _loop->Update();
    }
    // The cast holds because `ScriptedProcessor` creates no other kind of task. Ask again after
    // `StartLevel`, which replaces the processor and its tasks. The index is not checked.
    ScriptedTask& Task(int index) {
        return static_cast<ScriptedTask&>(
            *_loop->TasksProcessor().AllLevelTasks()[static_cast<size_t>(index)]);
    }

    static constexpr int ActCount = 5;
    AssetCopy _copy;
    hf::Container _container;
    std::vector<std::string> _log;
    FakeEnemyService _enemies;
    ScenarioArea _area;
    // Declared before `_players`, which takes it in its initializer.
    InputService _input;
    PlayerService _players{_input};
    NoGameFactory _factory;
    CameraService _camera;
    PickableStorage _pickables;
    std::unique_ptr<UIFactory> _ui;
    SoundEffectService* _sound = nullptr;
    std::unique_ptr<LevelManagerService> _levels;
    // Declared last so that it is destroyed first, while the services it refers to still exist.
    std::unique_ptr<ScriptedLoop> _loop;
};

TEST_F(LevelLoopTest, TheClockAnnouncesAGrownSecondOncePerFrame) {
    _loop->StartLevel();
    // With no enemy alive the wave sends a group on every running frame.
    _loop->EnemySpawner().TryActivateWave(WaveTypeID::Default);
    int seconds = 0, frames = 0;
    _loop->OnTimeChanged().Connect([&] { ++seconds; });
    _loop->OnUpdate.Connect([&] { ++frames; });
    // Stays below one second, so nothing is announced, but the frame is counted.
    Frame(0.2f);
    std::vector<int> announced;
    _loop->OnTimeChanged().Connect([&] { announced.push_back(_loop->SecondsOnLevel()); });
    Frame(2.5f);  // crosses seconds 1 and 2: only 2 is announced
    // The clock stands at 0.2 + 2.5 = 2.7 s, so the whole second is 2.
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_EQ(seconds, 1);
    // A stopped clock (time scale 0) still ticks every frame and announces nothing.
    for (int i = 0; i < 3; ++i) Frame(0);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(_loop->SecondsOnLevel(), 2);
    int groups = _enemies.groups;
    // Five frames have run, the stopped ones included, and each sent at least one group.
    EXPECT_GE(groups, 5);

    _loop->OnLevelCompleted({});
    // A completed level must ignore further frames: no tick and no new group.
    Frame(5);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(_enemies.groups, groups);
}

TEST_F(LevelLoopTest, NothingRunsBeforeTheFirstStart) {
    Frame(3);
    EXPECT_EQ(_loop->SecondsOnLevel(), 0);
    // Before the first start the wallet throws, while the last record is simply null.
    EXPECT_THROW(_loop->LevelWallet(), hf::InvalidOperationError);
    EXPECT_EQ(_loop->LastLevelRecord(), nullptr);
}

TEST_F(LevelLoopTest, EveryStartReplacesTheLevelObjectsAndStopsTheOldTask) {
    _loop->StartLevel();
    _loop->ActivateLevel();
    // These addresses are kept for comparison only and must not be followed after the next start.
    // The `hf::Ref` below can be tested, as it turns empty when its object goes.
    LevelTasksProcessor* oldProcessor = &_loop->TasksProcessor();
    LevelWallet* oldWallet = &_loop->LevelWallet();
    hf::Ref<hive::LevelStatsController> oldStats(_loop->LevelStatsController());
    // Brings the clock to second 1, so that the later check for 0 shows a real reset.
    Frame(1.5f);
    _loop->OnLevelFailed({});
    ASSERT_NE(_loop->LastLevelRecord(), nullptr);
    EXPECT_FALSE(_loop->LastLevelRecord()->WasCurrentProgressLevel());

    // Drops the entry from the activation, so the log holds only what the second start does.
    _log.clear();
    _loop->StartLevel();
    EXPECT_EQ(_log, std::vector<std::string>{"stopped 0"});
    EXPECT_NE(&_loop->TasksProcessor(), oldProcessor);
    EXPECT_NE(&_loop->LevelWallet(), oldWallet);
    EXPECT_FALSE(oldStats);  // the old counter stopped counting
    EXPECT_EQ(_loop->LastLevelRecord(), nullptr);
    EXPECT_EQ(_loop->SecondsOnLevel(), 0);
    Enemy& enemy = Rt().CreateObject("Enemy").AddComponent<Enemy>();
    _enemies.killed.Raise(enemy);
    // The new counter starts from zero and is already connected to the kill signal.
    EXPECT_EQ(_loop->LevelStatsController().TotalEnemyKilled(), 1);
}

TEST_F(LevelLoopTest, LeavingALevelWhoseSceneIsGoneTouchesNothingOfIt) {
    _loop->StartLevel();
    _loop->ActivateLevel();
    // The scenario goes while the old processor still exists. The next start must stop the old
    // task without reading the destroyed acts.
    _area.scenario->Object().Destroy();
    Step();
    _log.clear();
    _loop->StartLevel();
    EXPECT_EQ(_log, std::vector<std::string>{"stopped 0"});
}

TEST_F(LevelLoopTest, TasksRunInActOrderAfterTheirWaits) {
    _loop->StartLevel();
    auto& processor = _loop->TasksProcessor();
    std::vector<std::string> events;
    // Connected before `ActivateLevel`, because act 0 has no wait and its task is activated inside
    // that call.
    processor.TaskActivated.Connect(
        [&](LevelTask& t) { events.push_back("activated " + std::to_string(t.ID())); });
    processor.TaskCompleted.Connect(
        [&](LevelTask& t) { events.push_back("completed " + std::to_string(t.ID())); });
    processor.AllTaskCompleted.Connect([&] { events.push_back("all"); });
    _loop->ActivateLevel();
    EXPECT_EQ(events, std::vector<std::string>{"activated 0"});
    EXPECT_EQ(Task(0).seconds, 0);

    Task(0).Complete();
    // The index moves on at once, although task 1 is not active until its wait has passed.
    EXPECT_EQ(processor.CurrentTaskIndex(), 1);
    // Task 1 waits 3 s; a frame that crosses two seconds lowers the wait once.
    Frame(2.5f);
    // The waits run 3 to 2 at 2.5 s, 2 to 1 at 3.1 s, and 1 to 0 at 4.1 s, when the task starts.
    Frame(0.6f);
    EXPECT_FALSE(Task(1).IsActive());
    Frame(1.0f);
    EXPECT_TRUE(Task(1).IsActive());
    // The second that ends the wait also reaches the newly active task.
    EXPECT_EQ(Task(1).seconds, 1);
    // Acts 2 to 4 have no wait, so completing one task activates the next before the loop goes on.
    for (int i = 1; i < ActCount; ++i) Task(i).Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"activated 0", "completed 0", "activated 1", "completed 1",
                                                "activated 2", "completed 2", "activated 3", "completed 3",
                                                "activated 4", "completed 4", "all"}));
    EXPECT_FLOAT_EQ(processor.CompletedPercent(), 1.0f);
    // After the last task the current one stays the last, not null.
    EXPECT_EQ(processor.CurrentLevelTask(), &Task(4));
}

TEST_F(LevelLoopTest, AContinueCountsTheEarlierTasksAsCompleted) {
    _loop->StartLevel();
    auto& processor = _loop->TasksProcessor();
    processor.StartScenario(2);
    EXPECT_EQ(processor.AllLevelTasks().size(), 5u);
    // Starting at index 2 counts tasks 0 and 1 as done: 2 of 5.
    EXPECT_FLOAT_EQ(processor.CompletedPercent(), 0.4f);
    EXPECT_EQ(processor.CurrentTaskIndex(), 2);
    Task(2).Complete();
    EXPECT_FLOAT_EQ(processor.CompletedPercent(), 0.6f);

    int failed = 0;
    processor.TaskFailed.Connect([&](LevelTask&) { ++failed; });
    Task(3).Failed();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(processor.CurrentLevelTask(), &Task(3));
    // A failure takes no further task.
    Frame(5);
    // Task 4 has no wait, so it would be active by now if the processor had moved on.
    EXPECT_FALSE(Task(4).IsActive());

    // With five acts the valid starts are 0 to 4; 5 is already one too many.
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { processor.StartScenario(5); }),
              "5 is more than scenario act available");
    // The refused start leaves the existing task list as it was.
    EXPECT_EQ(processor.AllLevelTasks().size(), 5u);
}

}  // namespace
}  // namespace hive::test
