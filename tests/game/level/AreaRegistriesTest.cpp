/*
 * Checks the bookkeeping of the registries that hold a level's enemies, pickables and player:
 * which calls raise an added or removed event, and what is still listed after a removal, a
 * destruction or a clean-up. Handlers append to a list or raise a counter, and the tests compare
 * that record with the registry's own answers. Enemies stay listed after their object is gone,
 * while a destroyed pickable or player stops being found at once, before the next Step().
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/data/EnemyStaticData.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/area/ServiceExtensions.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/input/InputService.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

class AreaRegistriesTest : public hf::test::RuntimeTest {
protected:
    // Makes an enemy but lists it nowhere; a test adds it to its own storage when it wants it
    // there. The type is written into the data before the enemy receives it.
    Enemy& MakeEnemy(EnemyTypeID type) {
        auto& data = _enemyData.emplace_back();
        data.TypeID = type;
        auto& enemy = Rt().CreateObject("Enemy").AddComponent<Enemy>();
        enemy.SetEnemyStaticData(data);
        return enemy;
    }
    void Record(EnemyStorage& storage) {
        storage.OnEnemyAdded().Connect([this](Enemy&) { _events.push_back("added"); });
        storage.OnEnemyRemoved().Connect([this](Enemy&) { _events.push_back("removed"); });
    }

    // A deque, because emplace_back leaves references to earlier elements valid. In a vector, the
    // data given to the first enemy could move when the second is made.
    std::deque<EnemyStaticData> _enemyData;
    std::vector<std::string> _events;
};

TEST_F(AreaRegistriesTest, EnemyRemovalIsAnnouncedAlsoWhenNothingWasListed) {
    EnemyStorage storage;
    Record(storage);
    Enemy& a = MakeEnemy(EnemyTypeID::SpiderWorker);
    Enemy& stranger = MakeEnemy(EnemyTypeID::SpiderSoldier);
    storage.AddEnemy(a);
    storage.AddEnemy(a);
    // This enemy was never added, yet the call still raises "removed", which is why two removals
    // are expected below with only one entry gone.
    storage.RemoveEnemy(stranger);
    storage.RemoveEnemy(a);
    // Duplicates are kept: two adds of `a` make two entries and one removal takes one of them, 2 -
    // 1 = 1, so its type is still found.
    EXPECT_EQ(storage.EnemiesCount(), 1);
    EXPECT_EQ(_events, (std::vector<std::string>{"added", "added", "removed", "removed"}));
    EXPECT_TRUE(storage.HasEnemyType(EnemyTypeID::SpiderWorker));
    EXPECT_FALSE(storage.HasEnemyType(EnemyTypeID::SpiderSoldier));
}

TEST_F(AreaRegistriesTest, CleanRaisesNothingAndEntriesOfDestroyedEnemiesStillCount) {
    EnemyStorage storage;
    Record(storage);
    Enemy& boss = MakeEnemy(EnemyTypeID::BossSpiderQueen);
    storage.AddEnemy(boss);
    boss.Object().Destroy();
    Step();
    // The entry outlives the enemy's memory until the level clears the registry.
    EXPECT_TRUE(storage.HasEnemyType(EnemyTypeID::BossSpiderQueen));
    storage.Clean();
    EXPECT_EQ(storage.EnemiesCount(), 0);
    EXPECT_FALSE(storage.HasEnemyType(EnemyTypeID::BossSpiderQueen));
    // The only event is the "added" from before; neither the destruction nor Clean() raised
    // "removed".
    EXPECT_EQ(_events, (std::vector<std::string>{"added"}));
}

TEST_F(AreaRegistriesTest, CleanupWithDeletingUnregistersAndDestroysEveryEnemy) {
    EnemyStorage storage;
    Record(storage);
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 3; ++i)
        storage.AddEnemy(*enemies.emplace_back(&MakeEnemy(EnemyTypeID::SpiderWorker)));
    // Drops the three "added" entries so that the comparison below sees the clean-up's events
    // alone.
    _events.clear();
    ServiceExtensions::CleanupWithDeleting(storage, false);
    EXPECT_EQ(_events, (std::vector<std::string>(3, "removed")));
    EXPECT_EQ(storage.EnemiesCount(), 0);
    // The pointers can still be read because no Step() has run since the clean-up destroyed the
    // objects.
    for (auto* enemy : enemies) EXPECT_TRUE(enemy->Object().IsDestroyed());
}

TEST_F(AreaRegistriesTest, PickablesAreFoundByTypeWhileTheirObjectExists) {
    PickableStorage storage;
    int removed = 0;
    storage.OnPickableRemoved().Connect([&](PickableItem&) { ++removed; });
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { storage.TryGetPickable(PickableItemTypeID::Dynamite); }),
              "No Dynamite in storage!");

    auto& dynamite = Rt().CreateObject("Dynamite").AddComponent<PickableItem>();
    auto& stranger = Rt().CreateObject("Other").AddComponent<PickableItem>();
    // A template sets the type; an item made in code keeps the default, so list it under that.
    storage.AddPickable(dynamite);
    EXPECT_TRUE(storage.HasItemOnScene(PickableItemTypeID::Nothing));
    EXPECT_EQ(&storage.TryGetPickable(PickableItemTypeID::Nothing), &dynamite);
    // As with enemies, removing an item that was never listed raises the event but leaves the list
    // alone: one removal counted, one item still held.
    storage.RemovePickable(stranger);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(storage.Pickables().size(), 1u);

    dynamite.Object().Destroy();
    // Asked before Step(), so a lookup has to skip an item whose object is marked destroyed, not
    // merely one already freed.
    EXPECT_FALSE(storage.HasItemOnScene(PickableItemTypeID::Nothing));
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { storage.TryGetPickable(PickableItemTypeID::Nothing); }),
              "No Nothing in storage!");
    Step();
    EXPECT_FALSE(storage.HasItemOnScene(PickableItemTypeID::Nothing));
    storage.Clean();
    // Still the one event from `stranger`; Clean() empties the list silently.
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(storage.Pickables().empty());
}

TEST_F(AreaRegistriesTest, SetPlayerTwiceAddsTwiceAndRemovesOnlyOnCleanup) {
    InputService input;
    PlayerService players(input);
    std::vector<std::string> events;
    players.OnPlayerAdded().Connect([&](Player&) { events.push_back("added"); });
    players.OnPlayerRemoved().Connect([&](Player&) { events.push_back("removed"); });
    EXPECT_THROW(players.SetPlayer(nullptr), hf::ArgumentNullError);

    auto& first = Rt().CreateObject("First").AddComponent<Player>();
    auto& second = Rt().CreateObject("Second").AddComponent<Player>();
    players.SetPlayer(&first);
    players.SetPlayer(&second);
    // The second player replaces the first without a "removed" for it, and the refused null above
    // left no event either.
    EXPECT_EQ(events, (std::vector<std::string>{"added", "added"}));
    EXPECT_EQ(players.Player(), &second);
    EXPECT_EQ(&players.InputService(), &input);

    ServiceExtensions::CleanupWithDeleting(players);
    EXPECT_TRUE(second.Object().IsDestroyed());
    EXPECT_FALSE(players.HasPlayer());
    EXPECT_EQ(events, (std::vector<std::string>{"added", "added", "removed"}));
    // With no player held, a second clean-up raises nothing, so the count stays at three.
    players.Cleanup();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AreaRegistriesTest, APlayerWhoseSceneIsGoneIsNoLongerHeld) {
    InputService input;
    PlayerService players(input);
    auto& player = Rt().CreateObject("Player").AddComponent<Player>();
    players.SetPlayer(&player);
    EXPECT_TRUE(players.HasPlayer());
    player.Object().Destroy();
    EXPECT_FALSE(players.HasPlayer());
    Step();
    int removed = 0;
    // Connected only after the player is gone, so the counter can record nothing but what
    // Cleanup() raises.
    players.OnPlayerRemoved().Connect([&](Player&) { ++removed; });
    // Nothing of the unloaded scene is handed to the handlers.
    players.Cleanup();
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(players.Player(), nullptr);
}

}  // namespace
}  // namespace hive::test
