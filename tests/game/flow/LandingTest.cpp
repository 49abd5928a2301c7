#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/flow/BattleStateMachine.h"
#include "game/flow/LaunchTest.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/input/InputService.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/FinalLevelTask.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/tutorials/MoveTutorial.h"

namespace hive::test {
namespace {

/// The first level's opening, run by the real game: the capsule, the move hint and the first step.
class LandingTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Start();
        ASSERT_TRUE(In<GameLoopState>());
        ASSERT_NE(Landing(), nullptr);
    }
    SpawnPlayerLevelTask* Landing() {
        return dynamic_cast<SpawnPlayerLevelTask*>(
            App().Resolve<ILevelLoopService>().TasksProcessor().CurrentLevelTask());
    }
    Player& ThePlayer() { return *App().Resolve<IPlayerService>().Player(); }
    bool Paused() {
        auto* type = App().Resolve<BattleStateMachine>().ActiveStateType();
        return type && *type == typeid(PauseBattleState);
    }
    /// Steps frames until `done` holds, for at most `seconds`; whether it came.
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
};

TEST_F(LandingTest, TheCapsuleBringsThePlayerDownAndTheLevelWaitsForHisFirstStep) {
    SpawnPlayerLevelTask& landing = *Landing();
    ASSERT_TRUE(landing.IsActive());
    SpawnPlayerScenarioObject* capsule = landing.SpawnObject();
    ASSERT_NE(capsule, nullptr);
    Player& player = ThePlayer();
    hf::Vec3 spawn =
        App().Resolve<IAreaContext>().SpawnPointsContainer().GetPlayerSpawnPoint()->Object().Position();
    EXPECT_LT(glm::length(capsule->Object().Position() - spawn), 1e-3f);
    // The trooper rides inside, unseen, while the world stands still and he cannot move.
    EXPECT_FALSE(player.Visual()->ActiveSelf());
    EXPECT_TRUE(player.Visual()->IsDescendantOf(capsule->Object()));
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    float magnet = StaticData().Balance().DefaultParameters.Player.PickableMagnetRadius;
    EXPECT_FLOAT_EQ(player.PickableCollector().Radius(), 2 * magnet);
    GameHud& hud = *App().Resolve<IGameFactory>().GameHud();
    hud.Pause();
    EXPECT_FALSE(Paused()) << "the landing holds the pause button";

    // The touchdown gives the world its time back and shows the trooper; the hatch flies off.
    ASSERT_TRUE(StepUntil([&] { return Rt().TimeScale() == 1.f; }, 6));
    EXPECT_TRUE(player.Visual()->ActiveSelf());
    EXPECT_TRUE(capsule->IsActive);
    hf::Rigidbody* hatch = capsule->Object().Find("Drop/Hatch")->GetComponent<hf::Rigidbody>();
    hf::Vec3 hatchAtRest = hatch->Object().Position();
    Step(20);
    EXPECT_FALSE(hatch->IsKinematic());
    EXPECT_GT(glm::distance(hatch->Object().Position(), hatchAtRest), 0.5f);

    // A second later the capsule switches itself off, the camera comes back and the hint waits for a push.
    ASSERT_TRUE(StepUntil([&] { return landing.IsMoveHintShown(); }, 3));
    EXPECT_TRUE(App().Resolve<IInputService>().IsActive());
    MoveTutorial* hint = hud.Object().GetComponentInChildren<MoveTutorial>();
    ASSERT_NE(hint, nullptr);
    Step(120);
    EXPECT_TRUE(landing.IsActive()) << "no push, no start";
    EXPECT_EQ(landing.SpawnObject(), capsule) << "the capsule lands once";
    hud.Pause();
    EXPECT_FALSE(Paused());

    hf::Vec3 stepOut = player.Visual()->Position();
    ASSERT_TRUE(LandThePlayer());
    EXPECT_TRUE(landing.IsCompleted());
    EXPECT_LT(glm::distance(player.Object().Position(), stepOut), 0.3f) << "he starts where he stepped out";
    EXPECT_TRUE(player.Visual()->IsDescendantOf(player.Object()));
    EXPECT_EQ(Rt().TimeScale(), 1.f);
    Step(30);
    EXPECT_EQ(hud.Object().GetComponentInChildren<MoveTutorial>(), nullptr) << "the hint shrank away";
    hud.Pause();
    EXPECT_TRUE(Paused());
}

// The first level's last act, run by the real game: the pause button waits, lasers burn every spider that
// was out, the shuttle comes down on its pad, and the level is won.
TEST_F(LandingTest, TheFinalSceneBurnsTheSwarmBringsTheShuttleAndWinsTheLevel) {
    ASSERT_TRUE(LandThePlayer());
    auto& tasks = App().Resolve<ILevelLoopService>().TasksProcessor();
    auto finale = [&] { return dynamic_cast<FinalLevelTask*>(tasks.CurrentLevelTask()); };
    // The fights are not what this test is about: each is called done once its spiders are out.
    for (int guard = 0; guard < 10 && !finale(); ++guard) {
        Step(60 * 4);
        if (LevelTask* task = tasks.CurrentLevelTask(); task && task->IsActive()) task->Complete();
    }
    ASSERT_NE(finale(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return finale()->IsActive(); }, 3));
    std::vector<hf::Ref<Enemy>> swarm = App().Resolve<IEnemyStorage>().Enemies();
    EXPECT_FALSE(swarm.empty());
    EXPECT_TRUE(tasks.IsCutSceneActive());
    GameHud& hud = *App().Resolve<IGameFactory>().GameHud();
    hud.Pause();
    EXPECT_FALSE(Paused()) << "the final scene holds the pause button";
    EXPECT_EQ(Rt().TimeScale(), 1.f) << "the final scene runs at normal speed";

    auto* level = Rt().Scenes().Active().FindRoot("Level");
    hf::SceneObject& shuttle = *level->Find("SceneObjects/Shuttle");
    bool shuttleCame = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            shuttleCame |= shuttle.ActiveSelf();
            return In<GameLoopState>() && App().Resolve<LevelStateMachine>().ActiveStateType() &&
                   *App().Resolve<LevelStateMachine>().ActiveStateType() == typeid(VictoryLevelState);
        },
        15));
    EXPECT_TRUE(shuttleCame);
    for (auto& ref : swarm) {
        if (Enemy* enemy = ref.TryGet()) {
            EXPECT_FALSE(enemy->IsAlive()) << "a spider outlived the strike";
        }
    }
}

}  // namespace
}  // namespace hive::test
