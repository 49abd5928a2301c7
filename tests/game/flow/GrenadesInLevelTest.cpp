/*
 * Plays a level of the real game with both grenade chains fully bought, and checks that spiders
 * get caught in acid puddles before the player dies and again after a continue. The fixture starts
 * the game and lands the player, FightFor runs the battle while watching the puddles, and Live
 * searches the scene for what is still there. The last part stops the player and checks that no
 * grenade or puddle is left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/data/StaticDataService.h"
#include "game/flow/LaunchTest.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/Player.h"
#include "game/level/weapons/AcidPuddle.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/GrenadeControl.h"
#include "game/level/weapons/GrenadeItem.h"

namespace hive::test {
namespace {

/// Both grenades at their fifth level in the first level, run by the real game, against the real spiders.
class GrenadesInLevelTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Start();
        ASSERT_TRUE(In<GameLoopState>());
        ASSERT_TRUE(LandThePlayer());
    }
    /// The player, tough and collecting nothing, so that no level-up stops the world.
    Player& ThePlayer() {
        // Resolved afresh on each call, because a continue brings a new player who needs the same
        // toughness and disabled collector.
        Player* player = App().Resolve<IPlayerService>().Player();
        // GoogleTest's fatal assertions work only in functions returning void, so a missing player
        // is reported by throwing.
        if (!player) throw std::runtime_error("no player");
        player->Health().Init(1000000);
        player->PickableCollector().Object().SetActive(false);
        return *player;
    }
    template <class T>
    std::vector<T*> Live() {
        // The pointers are raw and hold for the current frame only; search again after a Step.
        // Inactive objects are found too, destroyed ones are skipped with their children.
        std::vector<T*> found;
        std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
            if (o.IsDestroyed()) return;
            if (auto* t = o.GetComponent<T>()) found.push_back(t);
            for (auto& child : o.Children()) walk(*child);
        };
        for (auto& root : Rt().Scenes().Active().Roots()) walk(*root);
        return found;
    }
    /// Steps `seconds` and tells whether a puddle held a spider meanwhile.
    bool FightFor(double seconds) {
        bool spiderInAcid = false;
        // Counts 60 frames to a second, so 40 seconds are 2400 steps. A hit does not end the loop
        // early.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            for (AcidPuddle* puddle : Live<AcidPuddle>()) spiderInAcid |= !puddle->InRadius().empty();
        }
        return spiderInAcid;
    }
};

TEST_F(GrenadesInLevelTest, SpidersStandInTheAcidBeforeAndAfterAContinue) {
    auto& level = App().Resolve<ILevelLoopService>();
    for (PerkChainTypeID chain : {PerkChainTypeID::FragGrenade, PerkChainTypeID::AcidGrenade})
        for (const PerkStaticData* perk : StaticData().ForPerkChain(chain).AllPerks())
            level.LevelPerkService().AddPerk(*perk);
    Player& first = ThePlayer();
    // Launchers count chains, not perks: however many perks each chain adds, two chains give two
    // launchers.
    EXPECT_EQ(first.AttackControl().GrenadeControl()->Launchers().size(), 2u);
    EXPECT_TRUE(FightFor(40));

    // The damage exceeds the current health by 1000, so even the toughened player dies.
    first.Health().ApplyDamage(first.Health().Value() + 1000);
    Step(60 * 2);
    App().Resolve<LevelStateMachine>().Enter<ContinueLevelState>();
    Player& second = ThePlayer();
    ASSERT_NE(&second, &first);
    // No perk is added again after the continue, so both launchers must come from the perks
    // already held.
    EXPECT_EQ(second.AttackControl().GrenadeControl()->Launchers().size(), 2u);
    EXPECT_TRUE(FightFor(40));
    // Grenades in flight land and puddles dry up: nothing outlives its time.
    second.DeactivatePlayer();
    // Grenades and puddles need running game time to finish; in a paused world the 480 frames
    // below would prove nothing.
    ASSERT_EQ(Rt().TimeScale(), 1.f);
    Step(60 * 8);
    EXPECT_TRUE(Live<GrenadeItem>().empty());
    EXPECT_TRUE(Live<AcidPuddle>().empty());
}

}  // namespace
}  // namespace hive::test
