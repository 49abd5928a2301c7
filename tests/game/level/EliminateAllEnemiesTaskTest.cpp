/*
 * Plays eliminate scenarios through the level's task processor and checks how kills, passing
 * seconds and finish events act on the current task. A test adds its acts first, then starts the
 * scenario, then raises the kill signal or ticks the task by hand; results are read straight after
 * the call, with no frames stepped between. The acts share one scenario held by the level area, so
 * they are played in the order they were added. Tests of finish events also need the player with
 * its magnet in place before the event runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/LevelPlayFixture.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/scenario/EliminateAllEnemiesTask.h"
#include "game/level/scenario/FinishTaskEventsProcessor.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/spawning/EnemySpawner.h"

namespace hive::test {
namespace {

/// A scenario of eliminate acts made in code, played by the level's real task processor.
class EliminateAllEnemiesTaskTest : public LevelPlayTest {
protected:
    // Creates the scenario on the first call and appends to it on later ones, so two calls give
    // two acts played one after the other.
    EliminateAllEnemiesAct& AddAct(int needKillCount, std::vector<FinishTaskEventTypeID> finish = {}) {
        if (!_scenario) _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        auto& act = Rt().CreateObject("Act").AddComponent<EliminateAllEnemiesAct>();
        // With no delay before the start, the task is already active when StartScenario returns.
        act.PreStartTime = 0;
        act.NeedKillCount = needKillCount;
        act.FinishTaskEvents = std::move(finish);
        hf::Fields fields;
        _scenario->Describe(fields);
        // The act list is reached through its described field. The cast must name the field's
        // exact type, since static_cast checks nothing at run time; a renamed or retyped field
        // would still compile and break here.
        static_cast<std::vector<hf::Ref<LevelScenarioAct>>*>(fields.Find("ScenarioActs")->value)
            ->emplace_back(act);
        _area.scenario = _scenario;
        return act;
    }
    /// The level's player, alive, carrying the magnet far from every item of the test.
    PickableCollector& PlayerWithMagnet() {
        // Bound before CreatePlayer and Init, so that whatever the player resolves from the
        // container is already there.
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
        Player& player = _factory->CreatePlayer({0, 0, 0}, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        _players.SetPlayer(&player);
        return player.PickableCollector();
    }
    LevelTasksProcessor& Tasks() { return _level->TasksProcessor(); }
    EliminateAllEnemiesTask& Current() {
        // The reference form of dynamic_cast throws std::bad_cast if the current task is of
        // another kind. Call this again after a completion: a reference taken earlier still names
        // the finished task.
        return dynamic_cast<EliminateAllEnemiesTask&>(*Tasks().CurrentLevelTask());
    }
    // Raises the kill signal directly, with a new enemy each time; neither the storage nor any
    // health is touched here.
    void Kill() { _enemies.killed.Raise(Rt().CreateObject("Spider").AddComponent<Enemy>()); }

    LevelScenarioContext* _scenario = nullptr;
};

TEST_F(EliminateAllEnemiesTaskTest, CountsKillsOfAnyEnemyAndCompletesTheLevelAtTheTarget) {
    AddAct(3);
    int allDone = 0;
    Tasks().AllTaskCompleted.Connect([&] { ++allDone; });
    Tasks().StartScenario(0);
    EliminateAllEnemiesTask& task = Current();
    ASSERT_TRUE(task.IsActive());
    // Gets one entry per update, so the comparison below checks both how many updates came and
    // whether the task was complete at each.
    std::vector<bool> completedWhenUpdated;
    task.TaskUpdated.Connect([&] { completedWhenUpdated.push_back(task.IsCompleted()); });
    Kill();
    Kill();
    // The count is of kills still needed, 3 - 2 = 1, and not of enemies on the level, where this
    // test puts none.
    EXPECT_EQ(task.AliveCount(), 1);
    EXPECT_NEAR(task.Progress(), 2.f / 3.f, 1e-6f);
    EXPECT_EQ(allDone, 0);
    Kill();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(allDone, 1);
    // The kill that completes the task still reports the change, after the completion.
    EXPECT_EQ(completedWhenUpdated, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(task.AliveCount(), 0);
    EXPECT_EQ(task.Progress(), 1.f);
    EXPECT_EQ(Tasks().CompletedPercent(), 1.f);
    Kill();  // no longer listening
    EXPECT_EQ(task.KilledCount, 3);
    EXPECT_EQ(task.Ico(), StaticData().SpritesStorage().EnemyIco);
}

TEST_F(EliminateAllEnemiesTaskTest, ATargetOfNoKillsWaitsForTheFirstKill) {
    AddAct(0);
    AddAct(2);
    Tasks().StartScenario(0);
    auto& first = Current();
    ASSERT_TRUE(first.IsActive());
    // Zero kills already meet a target of zero, yet completion is judged only when a kill arrives.
    EXPECT_FALSE(first.IsCompleted());
    // Zero out of zero must read as 0 here, not as the NaN that a plain 0 / 0 would give.
    EXPECT_EQ(first.Progress(), 0.f);
    Kill();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Progress(), 1.f);
    // The next task takes over within the same raise of the kill signal, which is why its own
    // count must be checked to be still 0.
    EXPECT_EQ(Tasks().CurrentTaskIndex(), 1) << "the next act's task follows";
    EXPECT_TRUE(Current().IsActive());
    EXPECT_EQ(Current().KilledCount, 0) << "the kill that ended the first task is not counted again";
}

// Seconds without enemies re-arm the default wave after 2 of them and then after every further 6; seconds
// with enemies on the level pause the count without resetting it.
TEST_F(EliminateAllEnemiesTaskTest, AnEmptyLevelReArmsTheDefaultWave) {
    // No kill is raised in this test, so the target of 50 keeps this task current throughout.
    AddAct(50).EnemySpawnerWavePresetTypeID = WaveTypeID::Goal1;
    Tasks().StartScenario(0);
    EnemySpawner& spawner = _level->EnemySpawner();
    auto wave = [&] {
        auto* preset = spawner.CurrentWavePreset();
        return preset ? preset->WaveTypeID : WaveTypeID::Disabled;
    };
    EXPECT_EQ(wave(), WaveTypeID::Goal1) << "the act's wave starts with its task";
    // Switched off here and after every second, so that Default can show up only if that second's
    // tick armed it.
    spawner.TryActivateWave(WaveTypeID::Disabled);
    Enemy& spider = Rt().CreateObject("Spider").AddComponent<Enemy>();
    // 'e' is a second with an enemy on the level, '.' one without; 'D' marks where the wave must re-arm.
    const std::string seconds = ".eeD.....D.eee....D";
    // Index 0 is the first empty second, 1 and 2 are paused, and 3 is the second empty one, so the
    // wave returns. Six more empty seconds lead to index 9. The last stretch counts index 10,
    // skips 11 to 13 and reaches its sixth at 18.
    for (size_t i = 0; i < seconds.size(); ++i) {
        char s = seconds[i];
        // The enemy is in the storage only while UpdateTime looks, so one call stands for one
        // second of one kind.
        if (s == 'e') _enemies.storage.AddEnemy(spider);
        Current().UpdateTime();
        if (s == 'e') _enemies.storage.RemoveEnemy(spider);
        EXPECT_EQ(wave(), s == 'D' ? WaveTypeID::Default : WaveTypeID::Disabled) << "second " << i;
        spawner.TryActivateWave(WaveTypeID::Disabled);
    }
}

TEST_F(EliminateAllEnemiesTaskTest, FinishingDrawsEveryExperienceItemOfTheLevelToThePlayer) {
    // The finish event runs inside the Kill call that meets the target of 1, so the items have to
    // exist before it.
    AddAct(1, {FinishTaskEventTypeID::CollectAllExperience});
    auto& collector = PlayerWithMagnet();
    // Far beyond the magnet's sphere.
    hf::Ref<PickableItem> small = _factory->CreatePickable(PickableItemTypeID::ExpSmall, {40, 0, 0});
    hf::Ref<PickableItem> big = _factory->CreatePickable(PickableItemTypeID::ExpBig, {0, 0, 40});
    // As far off as the experience items, so it can be left out only for its kind, not for its
    // distance.
    _factory->CreatePickable(PickableItemTypeID::Coin, {-40, 0, 0});
    Tasks().StartScenario(0);
    Kill();
    ASSERT_EQ(collector.ItemsInRadius().size(), 2u) << "experience only, however far";
    EXPECT_TRUE(collector.ItemsInRadius()[0] == small);
    EXPECT_TRUE(collector.ItemsInRadius()[1] == big);
}

TEST_F(EliminateAllEnemiesTaskTest, AFinishEventOfNoKindStopsTheListWhereItStands) {
    AddAct(1);
    auto& collector = PlayerWithMagnet();
    _factory->CreatePickable(PickableItemTypeID::ExpMedium, {40, 0, 0});
    // Run directly, without starting the scenario, so that the error comes straight out of
    // Process.
    FinishTaskEventsProcessor events(
        {FinishTaskEventTypeID::CollectAllExperience, FinishTaskEventTypeID::Nothing}, *_level);
    // Entries run in list order and the throw undoes nothing: the item is already drawn when
    // Nothing is reached.
    EXPECT_THROW(events.Process(), hf::ArgumentOutOfRangeError);
    EXPECT_EQ(collector.ItemsInRadius().size(), 1u) << "the entry before the bad one has run";
}

}  // namespace
}  // namespace hive::test
