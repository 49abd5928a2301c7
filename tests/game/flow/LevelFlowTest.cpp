/*
 * Plays the first level through the real state machines and checks its turning points: landing,
 * death, continue, victory, level-up and pause. Each test begins with the player landed, then
 * enters a state directly or causes it through damage, tasks or experience. The level machine and
 * the battle machine are checked side by side, since one event can move both. Windows are counted
 * in the active scene, and delays are stepped in real time because they must pass even at a time
 * scale of 0.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/data/StaticDataService.h"
#include "game/flow/BattleStateMachine.h"
#include "game/flow/LaunchTest.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/characters/Health.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerUndeadControl.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/WalletService.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/perks/PerkCollectWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/VictoryWindow.h"

namespace hive::test {
namespace {

/// A new player's first level, run by the real game from its first scene.
class LevelFlowTest : public LaunchTest {
protected:
    // The assertions are fatal, so a start that misses the loop state or a failed landing skips
    // the test body instead of failing later on a missing player.
    void SetUp() override {
        LaunchTest::SetUp();
        Start();
        ASSERT_TRUE(In<GameLoopState>());
        ASSERT_TRUE(LandThePlayer());
    }
    template <class TState>
    bool LevelIn() {
        // A null pointer gives false. The type must match exactly, so a state derived from TState
        // does not count.
        auto* type = App().Resolve<LevelStateMachine>().ActiveStateType();
        return type && *type == typeid(TState);
    }
    template <class TState>
    bool BattleIn() {
        auto* type = App().Resolve<BattleStateMachine>().ActiveStateType();
        return type && *type == typeid(TState);
    }
    IPlayerService& Players() { return App().Resolve<IPlayerService>(); }
    // Looks the player up on every call, so after a continue it gives the new one. A missing
    // player throws, which fails the test with a message instead of dereferencing null.
    Player& ThePlayer() {
        Player* player = Players().Player();
        if (!player) throw std::runtime_error("no player");
        return *player;
    }
    ILevelLoopService& Level() { return App().Resolve<ILevelLoopService>(); }
    int Coins() { return App().Resolve<IWalletService>().GetPrice(CurrencyTypeID::Coin).Amount; }
    /// How many live objects of the active scene carry a `T`.
    template <class T>
    size_t Count() {
        // A destroyed object is not counted, but its children are still visited and judged by
        // their own flag. The walk starts at the active scene's roots, so objects in the
        // persistent scene are left out.
        size_t n = 0;
        std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
            if (!o.IsDestroyed() && o.GetComponent<T>()) ++n;
            for (auto& child : o.Children()) walk(*child);
        };
        for (auto& root : Rt().Scenes().Active().Roots()) walk(*root);
        return n;
    }
    void Kill(Player& player) { player.Health().ApplyDamage(player.Health().Value() + 1000); }
    /// Steps frames of `seconds` of real time each, at 60 a second.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

// The capsule lands on the spawn point and sets the player down on the sand in front of its hatch.
TEST_F(LevelFlowTest, TheStartPutsThePlayerByItsSpawnPointWithTheDisplayAndTheStick) {
    EXPECT_TRUE(LevelIn<LevelLoopState>());
    EXPECT_TRUE(BattleIn<PlayBattleState>());
    Player& player = ThePlayer();
    hf::Vec3 spawn =
        App().Resolve<IAreaContext>().SpawnPointsContainer().GetPlayerSpawnPoint()->Object().Position();
    float fromSpawn = glm::length(player.Object().Position() - spawn);
    // Bounds instead of an exact spot: the player must have left the spawn point itself, yet stand
    // within 3 units of it.
    EXPECT_GT(fromSpawn, 1.5f);
    EXPECT_LT(fromSpawn, 3.f);
    GameHud* hud = App().Resolve<IGameFactory>().GameHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->Object().ActiveInHierarchy());
    EXPECT_TRUE(App().Resolve<IInputService>().IsActive());
    EXPECT_EQ(Rt().TimeScale(), 1.f);
}

TEST_F(LevelFlowTest, ADeathOpensTheLoseWindowAfterARealSecondAndAHalfAndPaysThenHalfTheTakings) {
    // An odd amount, so that half of it is not whole and the payment shows how it is rounded.
    Level().LevelWallet().Add(CurrencyTypeID::Coin, 7);
    int before = Coins();
    Kill(ThePlayer());
    Step();
    ASSERT_TRUE(LevelIn<LoseLevelState>());
    EXPECT_TRUE(BattleIn<WaitActionBattleState>());
    // The display went with the loop state.
    EXPECT_EQ(App().Resolve<IGameFactory>().GameHud(), nullptr);
    Rt().SetTimeScale(0);  // real time counts, whatever the world does
    // 78 frames here and the one stepped after the death make about 1.32 s, short of the delay;
    // the 18 that follow bring it to about 1.62 s, past it.
    StepSeconds(1.3);
    EXPECT_EQ(Count<LoseWindow>(), 0u);
    EXPECT_EQ(Coins(), before);
    StepSeconds(0.3);
    EXPECT_EQ(Count<LoseWindow>(), 1u);
    // 7 coins at half is 3.5, which rounds to the even 4; no task was finished, so no tier is paid.
    EXPECT_EQ(Coins(), before + 4);
    // Two more seconds show that the half is paid once and not again.
    StepSeconds(2);
    EXPECT_EQ(Coins(), before + 4);
}

TEST_F(LevelFlowTest, AContinueClearsTheEnemiesWithoutDropsAndPutsANewPlayerWhereTheOldFell) {
    StepSeconds(3);
    // A health perk collected before the fall keeps working for the new player.
    const PerkChainStaticData& chain = StaticData().ForPerkChain(PerkChainTypeID::MaxHP);
    Level().LevelPerkService().AddPerk(*chain.FirstLevelPerk);
    int perkMaximum = ThePlayer().Health().MaxValue();
    Player& old = ThePlayer();
    old.Object().SetPosition({3, 0, 2});
    StepSeconds(0.1);
    // Read back after six frames, so the later comparison uses the place where the player really
    // stood and not the one it was set to.
    hf::Vec3 fell = old.Object().Position();
    Kill(old);
    StepSeconds(2);
    // Without an enemy on the field the zero count after the continue would prove nothing.
    ASSERT_GT(App().Resolve<IEnemyStorage>().EnemiesCount(), 0);
    size_t drops = App().Resolve<IPickableStorage>().Pickables().size();
    int kills = Level().LevelStatsController().TotalEnemyKilled();
    // Enter does its work before it returns: the checks on enemies, player and states follow
    // without a frame in between. Only the window count waits for one.
    App().Resolve<LevelStateMachine>().Enter<ContinueLevelState>();
    EXPECT_EQ(App().Resolve<IEnemyStorage>().EnemiesCount(), 0);
    EXPECT_EQ(App().Resolve<IPickableStorage>().Pickables().size(), drops);
    EXPECT_EQ(Level().LevelStatsController().TotalEnemyKilled(), kills);
    Player& player = ThePlayer();
    EXPECT_NE(&player, &old);
    EXPECT_LT(glm::length(player.Object().Position() - fell), 0.01f);
    EXPECT_EQ(player.Health().MaxValue(), perkMaximum);
    EXPECT_EQ(player.Health().Value(), perkMaximum);
    EXPECT_TRUE(LevelIn<LevelLoopState>());
    EXPECT_TRUE(BattleIn<PlayBattleState>());
    EXPECT_NE(App().Resolve<IGameFactory>().GameHud(), nullptr);
    Step();
    EXPECT_EQ(Count<LoseWindow>(), 0u);
    EXPECT_TRUE(player.Health().IsAlive());
}

TEST_F(LevelFlowTest, FinishingEveryTaskWinsPaysAfterTheWindowAndRaisesTheProgress) {
    int progress = App().Resolve<ILevelManagerService>().LevelProgress();
    int before = Coins();
    auto& processor = Level().TasksProcessor();
    // The wallet is paid once the victory window stands, and after the progress was raised.
    size_t windowsWhenPaid = 0;
    // With 0 and -1 as starting values, the checks below fail if the wallet never reports a
    // change.
    int progressWhenPaid = -1;
    App().Resolve<IWalletService>().WalletChanged().Connect([&] {
        windowsWhenPaid = Count<VictoryWindow>();
        progressWhenPaid = App().Resolve<ILevelManagerService>().LevelProgress();
    });
    // Completes the current task and gives the level three seconds to move on. A moment without a
    // task just passes time, and the limit of ten rounds turns a level that is never won into a
    // failed assertion instead of an endless loop.
    for (int guard = 0; guard < 10 && !LevelIn<VictoryLevelState>(); ++guard) {
        if (LevelTask* task = processor.CurrentLevelTask()) task->Complete();
        StepSeconds(3);
    }
    ASSERT_TRUE(LevelIn<VictoryLevelState>());
    EXPECT_EQ(windowsWhenPaid, 1u);
    EXPECT_EQ(progressWhenPaid, progress + 1);
    EXPECT_EQ(Count<VictoryWindow>(), 1u);
    EXPECT_EQ(App().Resolve<ILevelManagerService>().LevelProgress(), progress + 1);
    // All tasks done: every tier of the level's reward.
    RewardContainer all = Level().CurrentLevelData().RewardConfig.GetRewardContainer(1.0f);
    EXPECT_GE(Coins(), before + all.CoinsRewards);
    // The lose rule listens no more: a death after the victory changes nothing.
    Kill(ThePlayer());
    // Longer than the second and a half after which a death would open the lose window.
    StepSeconds(2);
    EXPECT_TRUE(LevelIn<VictoryLevelState>());
    EXPECT_EQ(Count<LoseWindow>(), 0u);
}

TEST_F(LevelFlowTest, ALevelUpStopsTheWorldAndOpensThePerkWindowAfterRealTime) {
    auto& experience = Level().ExperienceController();
    int level = experience.CurrentExperienceLevel();
    // Experience is given until the level number changes, so the test does not depend on how much
    // a level costs.
    while (experience.CurrentExperienceLevel() == level)
        experience.GetExpForPickable(PickableItemTypeID::ExpBig);
    ASSERT_TRUE(BattleIn<PerkCollectBattleState>());
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    EXPECT_TRUE(ThePlayer().UndeadControl().IsUndead);
    // 42 frames, then 12 more: the window must open between 0.7 and 0.9 s of real time, while the
    // time scale is 0.
    StepSeconds(0.7);
    EXPECT_EQ(Count<PerkCollectWindow>(), 0u);
    StepSeconds(0.2);
    EXPECT_EQ(Count<PerkCollectWindow>(), 1u);
    App().Resolve<BattleStateMachine>().Enter<PlayBattleState>();
    EXPECT_EQ(Rt().TimeScale(), 1.f);
    // The undead flag outlasts the return to play and must be gone within two seconds.
    EXPECT_TRUE(ThePlayer().UndeadControl().IsUndead);
    StepSeconds(2);
    EXPECT_FALSE(ThePlayer().UndeadControl().IsUndead);
}

TEST_F(LevelFlowTest, APauseStopsTheWorldUntilTheGameGoesOn) {
    App().Resolve<BattleStateMachine>().Enter<PauseBattleState>();
    EXPECT_EQ(Rt().TimeScale(), 0.f);
    Step();
    EXPECT_EQ(Count<PauseWindow>(), 1u);
    App().Resolve<BattleStateMachine>().Enter<PlayBattleState>();
    EXPECT_EQ(Rt().TimeScale(), 1.f);
}

}  // namespace
}  // namespace hive::test
