#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/characters/Health.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/hud/BulletsHitsUiViewer.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/PlayerHealthViewer.h"

namespace hive::test {
namespace {

/// The display over a running level with the player made from its template.
class HudPlayerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _container.Bind<IBattleStateSwitch>().FromInstance<IBattleStateSwitch>(_states);
        _container.Bind<IUIFactory>().FromInstance<IUIFactory>(*_ui);
    }
    GameHud& MakeHud() {
        hf::InstantiateOptions options;
        options.resolver = &_container;
        auto& hud = *hf::Instantiate(_assets->LoadTemplate("Hud/GameHud"), options).GetComponent<GameHud>();
        hud.Init();
        Step();
        return hud;
    }
    Health& MakeEnemy(int maxHealth) {
        auto& health = Rt().CreateObject("Enemy").AddComponent<Health>();
        health.Init(maxHealth);
        return health;
    }
    Health& MakePlayer(int maxHealth) {
        Player& player = PlayerTest::MakePlayer({0, 0, 0}, maxHealth);
        _players.SetPlayer(&player);
        return player.Health();
    }

    RecordedStates _states;
};

// Hits within a number's life add up in it; the player's hits use the player's template; a number is
// hidden at the end of its life and with the display.
TEST_F(HudPlayerTest, DamageNumbersAddUpPerCharacter) {
    Health& player = MakePlayer(5);
    Health& enemy = MakeEnemy(100);
    auto& hud = MakeHud();
    auto& viewer = *hud.Object().Find("HitMarkers")->GetComponent<BulletsHitsUiViewer>();
    auto& hits = _level->SoftEventsController();
    for (int i = 0; i < 5; ++i) {
        hits.OnCharacterDamaged(enemy, 3);
        Step(5);
    }
    hits.OnCharacterDamaged(player, 1);
    ASSERT_EQ(viewer.Markers().size(), 2u);
    BulletHitUi& enemyMarker = *viewer.Markers()[0];
    BulletHitUi& playerMarker = *viewer.Markers()[1];
    EXPECT_EQ(enemyMarker.Object().GetComponent<hf::Text>()->GetText(), "15");
    EXPECT_FALSE(enemyMarker.IsForPlayer);
    EXPECT_TRUE(playerMarker.IsForPlayer);
    EXPECT_EQ(playerMarker.Object().GetComponent<hf::Text>()->GetText(), "1");
    Step(36);
    EXPECT_FALSE(enemyMarker.Object().ActiveSelf());
    hits.OnCharacterDamaged(enemy, 4);
    EXPECT_EQ(viewer.Markers().size(), 2u);
    EXPECT_EQ(enemyMarker.Object().GetComponent<hf::Text>()->GetText(), "4");
    hud.SetUnActive();
    EXPECT_FALSE(enemyMarker.Object().ActiveSelf());
}

// The hearts are made for the maximum, at most nine, lit up to the current health.
TEST_F(HudPlayerTest, TheHeartsFollowThePlayersHealth) {
    Health& health = MakePlayer(4);
    auto& hud = MakeHud();
    auto& hearts = *hud.Object().Find("Top/Hearts")->GetComponent<hud::PlayerHealthViewer>();
    EXPECT_TRUE(hearts.Indicators().empty());  // nothing starts them in the game
    hearts.Init();
    auto lit = [&] {
        int on = 0;
        for (auto& heart : hearts.Indicators()) on += heart->IsActive;
        return on;
    };
    EXPECT_EQ(hearts.Indicators().size(), 4u);
    EXPECT_EQ(lit(), 4);
    health.ApplyDamage(1);
    EXPECT_EQ(lit(), 3);
    EXPECT_NE(std::find(_vibration.log.begin(), _vibration.log.end(), "medium"), _vibration.log.end());
    health.AddMaxHealth(8);
    EXPECT_EQ(hearts.Indicators().size(), 9u);
    health.RemoveMaxHealth(3);
    EXPECT_EQ(hearts.Indicators().size(), 6u);
    hearts.RemoveMaxHp(20);
    EXPECT_TRUE(hearts.Indicators().empty());
}

}  // namespace
}  // namespace hive::test
