/*
 * Checks the shipped balance numbers against each other, so that an edit to one asset cannot
 * quietly upset the campaign. Weapons are put in the order of their unlock level, and each is
 * compared with its neighbour. The first level's reward is compared with the first prices the
 * player meets. No expected amounts are written down, so values may change freely as long as these
 * relations hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/GameTestSupport.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponStaticData.h"
#include "game/ui/lobby/LocationMenu.h"

namespace hive::test {
namespace {

class CampaignBalanceTest : public GameDataTest {
protected:
    /// The weapons in the order the campaign unlocks them.
    std::vector<const WeaponStaticData*> ByUnlock() {
        std::vector<const WeaponStaticData*> weapons;
        // The pointers are borrowed from the static data, which keeps ownership of the records.
        for (auto& [id, weapon] : StaticData().WeaponsStaticData()) weapons.push_back(weapon.get());
        // Weapons that share a level keep their catalogue order, which makes the result
        // repeatable.
        std::stable_sort(weapons.begin(), weapons.end(), [](auto* a, auto* b) {
            return a->UnlockCondition.LevelToUnlock < b->UnlockCondition.LevelToUnlock;
        });
        return weapons;
    }
};

/// Damage a second over a whole magazine and its reload.
float SustainedDamage(const WeaponParameters& p) {
    float shots = static_cast<float>(p.Magazine);
    return shots * static_cast<float>(p.BulletsPerShot) * p.BulletForce.BulletDamage /
           (shots * p.FireTempo + p.ReloadCooldown);
}

TEST_F(CampaignBalanceTest, EachWeaponUnlocksAtItsOwnLevelWithinThePlayableCampaign) {
    auto weapons = ByUnlock();
    ASSERT_FALSE(weapons.empty());
    EXPECT_EQ(weapons.front()->WeaponTypeID, StaticData().Balance().GameDefaults.DefaultWeapon);
    EXPECT_EQ(weapons.front()->UnlockCondition.LevelToUnlock, 0);
    std::set<int> levels;
    for (auto* w : weapons) {
        // A weapon unlocked by the last playable level's victory would never be played.
        EXPECT_LT(w->UnlockCondition.LevelToUnlock, LevelSelector::LastPlayableLevelIndex + 1) << w->Name;
        // insert reports false in second when the level is already in the set.
        EXPECT_TRUE(levels.insert(w->UnlockCondition.LevelToUnlock).second) << w->Name << " shares its level";
    }
}

TEST_F(CampaignBalanceTest, AWeaponUnlockedLaterHitsHarderThanTheOneBeforeAtItsFirstAndLastLevel) {
    auto weapons = ByUnlock();
    // Starts at 1 because each weapon is held against the one before it. The comparisons are
    // strict, so equal damage fails too.
    for (size_t i = 1; i < weapons.size(); ++i) {
        const WeaponStaticData& before = *weapons[i - 1];
        const WeaponStaticData& now = *weapons[i];
        EXPECT_GT(SustainedDamage(now.WeaponParameters), SustainedDamage(before.WeaponParameters))
            << now.Name;
        EXPECT_GT(SustainedDamage(now.Progressing.MaxWeaponParameters),
                  SustainedDamage(before.Progressing.MaxWeaponParameters))
            << now.Name;
        EXPECT_GT(now.Progressing.StartATK, before.Progressing.StartATK) << now.Name;
    }
}

TEST_F(CampaignBalanceTest, TheFirstVictoryPaysForTheFirstUpgradeAndTheFirstRoulette) {
    auto& data = StaticData();
    // A share of 1.0 collects all three reward tiers, the most a single victory of this level
    // pays.
    RewardContainer reward = data.ForLevel(0).RewardConfig.GetRewardContainer(1.0f);
    const WeaponStaticData& weapon = data.ForWeapon(data.Balance().GameDefaults.DefaultWeapon);
    EXPECT_GE(reward.CoinsRewards, weapon.Progressing.UpgradeCost.BasePrice);
    // Without this the comparison above would set coins against a price in another currency.
    EXPECT_EQ(weapon.Progressing.UpgradeCost.CurrencyTypeID, CurrencyTypeID::Coin);
    EXPECT_GE(reward.GemsRewards, data.Balance().DefaultParameters.SkillsBalance.StartGemsPrice);
}

}  // namespace
}  // namespace hive::test
