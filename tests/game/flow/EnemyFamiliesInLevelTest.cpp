#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "game/flow/LaunchTest.h"
#include "game/flow/states/GameLoopState.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/ManualSpawnZone.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/EnemyCalculator.h"
#include "game/level/spawning/EnemyService.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/weapons/AttackControl.h"

namespace hive::test {
namespace {

/// The new families in the first level of the real game: its arena, its gun, its pickables and its counts.
class EnemyFamiliesInLevelTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Start();
        ASSERT_TRUE(In<GameLoopState>());
        // The level's own spiders make way once its task has started: no more waves, and those on the ground
        // go.
        Step(60 * 5);
        ClearTheField();
        // A tough player who collects nothing, so that no level-up stops the world.
        _player = App().Resolve<IPlayerService>().Player();
        ASSERT_NE(_player, nullptr);
        _player->Health().Init(1000000);
        _player->PickableCollector().Object().SetActive(false);
    }
    /// No waves, and no enemy on the ground (the task brings the waves back when the ground stays empty).
    void ClearTheField() {
        App().Resolve<ILevelLoopService>().EnemySpawner().TryActivateWave(WaveTypeID::Disabled);
        auto& storage = App().Resolve<IEnemyStorage>();
        for (const hf::Ref<Enemy>& enemy : std::vector<hf::Ref<Enemy>>(storage.Enemies()))
            if (enemy) enemy->Object().Destroy();
        storage.Clean();
        Step();
    }
    Enemy& Spawn(EnemyTypeID type, hf::Vec3 offset) {
        hf::SceneObject& point = Rt().CreateObject("Point");
        point.SetPosition(_player->Object().Position() + offset);
        ManualSpawnZone::HardSpawner spawner;
        spawner.PointTransform = &point;
        spawner.EnemyTypeID = type;
        Enemy& enemy = *App().Resolve<IEnemyService>().CreateEnemies(spawner).front();
        point.Destroy();
        return enemy;
    }
    Player* _player = nullptr;
};

// One rank of each new family comes at the trooper and strikes him for its damage at the level's power
// (his gun held, since a lone runner or horror would be pushed back by every bullet); then the gun hurts it,
// and when it falls the level counts the kill; a boss's sure drop lies where it fell.
TEST_F(EnemyFamiliesInLevelTest, EachNewFamilyFightsAndFallsInTheArena) {
    auto& level = App().Resolve<ILevelLoopService>();
    auto& calculator = App().Resolve<IEnemyCalculator>();
    AttackControl& gun = _player->AttackControl();
    for (EnemyTypeID type :
         {EnemyTypeID::BossSpiderQueen_2, EnemyTypeID::AlienMagantee_3, EnemyTypeID::AlienTank_1,
          EnemyTypeID::AlienHorror_4, EnemyTypeID::AlienBoss_2}) {
        SCOPED_TRACE(hf::EnumName(type));
        ClearTheField();
        gun.DeActivate();
        Enemy& enemy = Spawn(type, {4, 0, 7});
        std::vector<int> strikes;
        _player->Health().DamageRecieved().Connect(enemy, [&](int damage) { strikes.push_back(damage); });
        for (int frame = 0; frame < 60 * 12 && strikes.size() < 2; ++frame) Step();
        ASSERT_EQ(strikes.size(), 2u) << "it reaches the trooper and strikes";
        for (int damage : strikes) EXPECT_EQ(damage, calculator.EnemyDamageFor(type));

        gun.Activate();
        int before = enemy.Health().Value();
        Step(120);
        EXPECT_LT(enemy.Health().Value(), before) << "the gun hurts it";

        int kills = level.LevelStatsController().TotalEnemyKilled();
        hf::Vec3 at = enemy.Object().Position();
        size_t items = level.PickableStorage().Pickables().size();
        enemy.Health().ApplyDamage(enemy.Health().Value());
        EXPECT_EQ(level.LevelStatsController().TotalEnemyKilled(), kills + 1);
        if (enemy.IsBoss()) {
            ASSERT_EQ(level.PickableStorage().Pickables().size(), items + 1) << "a boss always drops";
            EXPECT_LT(glm::length(level.PickableStorage().Pickables().back()->Object().Position() - at), 2.f);
        }
        hf::Ref<Enemy> gone = &enemy;
        Step(90);
        EXPECT_FALSE(gone);
    }
}

}  // namespace
}  // namespace hive::test
