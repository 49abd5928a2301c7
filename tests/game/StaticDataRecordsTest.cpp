/*
 * Checks how single data records compute and look up their values, mostly with records built by
 * hand and their public fields set directly. The tests without a fixture need no assets. The two
 * that use the fixture go through StaticData(): one reads the shipped perk chains, the other
 * replaces the balance file with an almost empty one so that the values seen are those in the
 * code. Lookups are tested for the value they return and also for the error type and exact message
 * when nothing matches.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"

namespace hive::test {
namespace {

class StaticDataRecordsTest : public GameDataTest {};

TEST(RewardConfig, TiersAddUpByCompletedShare) {
    LevelRewardConfig config;
    config._firstReward = {10, 0};
    config._secondReward = {20, 1};
    config._thirdReward = {30, 2};
    // The shares lie on and just below each threshold, so 0.3, 0.6 and 1.0 count as reached. A
    // reached tier adds to the ones before it: 0.6 gives 10 + 20 = 30 coins and 0 + 1 = 1 gem, and
    // 1.0 adds the third tier for 60 and 3.
    struct Case {
        float percent;
        int coins, gems;
    } cases[] = {{0.29f, 0, 0}, {0.3f, 10, 0}, {0.59f, 10, 0}, {0.6f, 30, 1}, {0.99f, 30, 1}, {1.0f, 60, 3}};
    for (auto& c : cases) {
        RewardContainer r = config.GetRewardContainer(c.percent);
        EXPECT_EQ(r.CoinsRewards, c.coins) << c.percent;
        EXPECT_EQ(r.GemsRewards, c.gems) << c.percent;
    }
    // GetRewardContainer hands back a sum of its own, so Mult on it must leave the config alone.
    // The last check in the test holds that.
    RewardContainer full = config.GetRewardContainer(1.0f);
    full.Mult(0.5f);
    EXPECT_EQ(full.CoinsRewards, 30);
    EXPECT_EQ(full.GemsRewards, 2);  // 1.5 rounds half to even
    // Both halves are exact ties here: 12.5 goes to 12 and 2.5 to 2. Rounding halves up would give
    // 13 and 3.
    RewardContainer odd{25, 5};
    odd.Mult(0.5f);
    EXPECT_EQ(odd.CoinsRewards, 12);
    EXPECT_EQ(odd.GemsRewards, 2);
    EXPECT_EQ(config._firstReward.CoinsRewards, 10);  // the tiers themselves stay
}

TEST_F(StaticDataRecordsTest, PerkChainLevelsAndNextPerk) {
    auto& chain = StaticData().ForPerkChain(PerkChainTypeID::Damage);
    auto& other = StaticData().ForPerkChain(PerkChainTypeID::Bullets);
    const auto& all = chain.AllPerks();
    // ASSERT and not EXPECT, because the code below indexes this list and uses its pointers.
    ASSERT_EQ(all.size(), 5u);
    for (auto* perk : all) ASSERT_NE(perk, nullptr);

    std::vector<const PerkStaticData*> firstAndThird{all[0], all[2]};
    EXPECT_EQ(chain.GetLevel(firstAndThird), 3);
    // Perks of another chain are ignored in a list, so this counts the same as an empty list and
    // gives level 1. The overload for one perk answers differently: 4 for the fourth perk of the
    // chain, but 0 for a perk that is not in it.
    std::vector<const PerkStaticData*> foreign{other.AllPerks()[0], other.AllPerks()[4]};
    EXPECT_EQ(chain.GetLevel(foreign), 1);
    EXPECT_EQ(chain.GetLevel(std::vector<const PerkStaticData*>{}), 1);
    EXPECT_EQ(chain.GetLevel(all[3]), 4);
    EXPECT_EQ(chain.GetLevel(foreign[0]), 0);

    // With the first two perks held, the next one on offer is the third. A full chain has none
    // left, so TryGetActual returns null, and callers must check for that or ask HaveUncollected
    // first.
    std::vector<const PerkStaticData*> firstTwo{all[0], all[1]};
    EXPECT_EQ(chain.TryGetActual(firstTwo), all[2]);
    EXPECT_TRUE(chain.HaveUncollected(firstTwo));
    EXPECT_EQ(chain.TryGetActual(all), nullptr);
    EXPECT_FALSE(chain.HaveUncollected(all));
}

TEST(PerkStaticData, DescriptionTagsBecomeTheFixedColours) {
    PerkStaticData perk;
    // The tags g and b each open a colour, c closes it and n becomes a line break. The closing tag
    // is the same for both colours.
    perk.Description = "<g>+10%<c> damage<n><b>-5%<c> speed";
    EXPECT_EQ(perk.GetDescription(), "<color=#2EEA04>+10%</color> damage\n<color=#D40000>-5%</color> speed");
}

TEST(ParameterBonusStaticData, SkillIdJoinsParameterAndRarity) {
    ParameterBonusStaticData skill;
    skill.ParameterBonusConfig.ParameterTypeID = PerkParameterTypeID::MovementSpeed;
    skill.RareTypeID = ParameterBonusRareTypeID::Rare;
    // The id is the sum of the numbers behind the parameter and the rarity, so different pairs can
    // meet at one id. Loading the catalogue refuses such a pair.
    EXPECT_EQ(skill.TypeID(), 202);
}

TEST(WeaponStaticData, ParameterSuffixes) {
    using P = PerkParameterTypeID;
    struct Case {
        P id;
        const char* suffix;
    } cases[] = {{P::WeaponAttackRadius, " m"}, {P::WeaponReloadCooldown, " sec"},
                 {P::WeaponFireTempo, " sec"},  {P::WeaponMagazine, ""},
                 {P::WeaponBulletDamage, ""},   {P::WeaponKnockBackPower, ""}};
    for (auto& c : cases) EXPECT_EQ(WeaponStaticData::GetBaseParameterValueSuffixText(c.id), c.suffix);
    // Handlers are tried in order, so the out-of-range type is caught first and fails the test;
    // any other hf::Error goes on to the message check. A weapon parameter without a base value
    // row and a parameter that is not a weapon's at all must stay distinguishable.
    try {
        WeaponStaticData::GetBaseParameterValueSuffixText(P::WeaponBulletSpeed);
        FAIL();
    } catch (const hf::ArgumentOutOfRangeError&) {
        FAIL() << "a refused weapon row is its own error";
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "WeaponBulletSpeed is bad parameter for weapon!");
    }
    EXPECT_THROW(WeaponStaticData::GetBaseParameterValueSuffixText(P::AuraRadius),
                 hf::ArgumentOutOfRangeError);
}

TEST(BalanceRecords, LookupsTakeTheFirstEntryOrThrow) {
    ExperienceDefaults experience;
    // Two entries share one key on purpose: the list is searched from the front, so 2 wins and 5
    // is never reached.
    experience._pickables = {{PickableItemTypeID::ExpSmall, 2}, {PickableItemTypeID::ExpSmall, 5}};
    EXPECT_EQ(experience.GetExperienceForPickable(PickableItemTypeID::ExpSmall), 2);
    try {
        experience.GetExperienceForPickable(PickableItemTypeID::Dynamite);
        FAIL();
    } catch (const hf::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "no data for Dynamite");
    }

    WeaponsBalance weapons;
    try {
        weapons.GetParametersStrings(PerkParameterTypeID::MovementSpeed);
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(),
                     "You try get strings for parameter MovementSpeed, but it is not weapon parameter");
    }

    SkillsBalance skills;
    skills._rarePriorities = {{ParameterBonusRareTypeID::Common, "Plain", 70}};
    EXPECT_EQ(skills.PriorityFor(ParameterBonusRareTypeID::Common), 70);
    EXPECT_EQ(skills.GetRareName(ParameterBonusRareTypeID::Common), "Plain");
    try {
        skills.GetBalanceFor(ParameterBonusRareTypeID::Rare);
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "no balance for Rare");
    }

    CurrencySpritesStorage currencies;
    EXPECT_EQ(currencies.GetName(CurrencyTypeID::Gem), "Gem");
    // The cast makes a value that names no currency. The storage has to refuse it even though it
    // was built with no sprites set.
    EXPECT_THROW(currencies.GetIco(static_cast<CurrencyTypeID>(2)), hf::ArgumentOutOfRangeError);
}

TEST_F(StaticDataRecordsTest, ABalanceThatSetsNothingHoldsTheCodeDefaults) {
    AssetCopy copy;
    // Only the type is given, so each value checked below comes from the code. Changing a default
    // there changes what a balance file that leaves the field out means, and this test has to
    // change with it.
    copy.Write("StaticData/Balance/Balance", R"({"type": "BalanceStaticData"})");
    Assets(copy.Root());
    auto& b = StaticData().Balance();
    EXPECT_EQ(b.GameDefaults.StartCoins, 0);
    EXPECT_EQ(b.GameDefaults.StartGems, 0);
    EXPECT_EQ(b.GameDefaults.DefaultWeapon, WeaponTypeID::Nothing);
    EXPECT_TRUE(b.GameDefaults.EnableVisualAttackRadius);
    EXPECT_FLOAT_EQ(b.MoveSettings.DollRotationSpeed, 8);
    EXPECT_FLOAT_EQ(b.MoveSettings.ChangeDirectionSpeed, 42);
    EXPECT_FLOAT_EQ(b.MoveSettings.FullSpeedThreshold, 0.15f);
    EXPECT_FLOAT_EQ(b.EnemiesDefaults.EnemyAttackAnimationSpeedMult, 1);
    EXPECT_FLOAT_EQ(b.EnemiesDefaults.DistatnceToWakeUp, 10);
    EXPECT_FLOAT_EQ(b.SettingsDefaults.VibrationIntensity, 1);
    EXPECT_FLOAT_EQ(b.WeaponsBalance.RicochetedBulletsLifeTimeMult, 0.7f);
    EXPECT_EQ(b.CurrencySpritesStorage.GetName(CurrencyTypeID::Coin), "Coin");
    auto& window = b.DefaultParameters.PerkSelectWindowDefaults;
    EXPECT_EQ(window.GoodPropertyColor, hf::Color(0, 1, 0, 1));
    EXPECT_EQ(window.BadPropertyColor, hf::Color(1, 0, 0, 1));
    EXPECT_EQ(window.CoinsForChoose, 10);
    EXPECT_EQ(window.GemsForChoose, 1);
    auto& skills = b.DefaultParameters.SkillsBalance;
    EXPECT_EQ(skills.StartGemsPrice, 5);
    EXPECT_EQ(skills.MaxGemsPrice, 300);
    EXPECT_EQ(skills.RerollGemsPrice, 5);
    auto& player = b.DefaultParameters.Player;
    EXPECT_FLOAT_EQ(player.PickableMagnetRadius, 2.5f);
    EXPECT_EQ(player.MaxHealth, 50);
    EXPECT_FLOAT_EQ(b.DefaultParameters.Drone.DroneWeapon.BulletForce.BulletRicochet.DamageDecrease, 0.5f);
}

}  // namespace
}  // namespace hive::test
