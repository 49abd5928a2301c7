/*
 * Pins the exact results of the game's small helper functions: hex colour text, screen scale,
 * weighted choice and weapon blending. The expected values fix the rounding rules, which differ
 * between fields, and the behaviour at the edges: zero weights, empty lists and blend factors
 * beyond 1. Random choices draw from a seeded generator that the test passes in. The tests use no
 * fixture, so none depends on another.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "game/data/ColorExtensions.h"
#include "game/data/ProbabilityExtensions.h"
#include "game/data/ScreenExtensions.h"
#include "game/data/WeaponExtensions.h"

namespace hive::test {
namespace {

TEST(ColorExtensions, HexDigits) {
    EXPECT_EQ(ColorExtensions::FloatNormalizedToHex(0.5f), "80");  // 127.5 rounds half to even, up to 128
    EXPECT_EQ(ColorExtensions::FloatNormalizedToHex(1.0f), "FF");
    EXPECT_EQ(ColorExtensions::FloatNormalizedToHex(0.0f), "00");
    // Two digits are a minimum, not a limit: 5 is padded to 05, while 300 is neither clamped nor
    // cut and gives three.
    EXPECT_EQ(ColorExtensions::DecToHex(5), "05");
    EXPECT_EQ(ColorExtensions::DecToHex(300), "12C");
    // Each channel is scaled by 255: 0.2 gives 51 (33), 0.4 gives 102 (66) and 1.0 gives 255 (FF).
    EXPECT_EQ(ColorExtensions::GetHexFromColor({0.2f, 0.4f, 1.0f, 0.3f}), "3366FF");  // alpha is not written
}

TEST(ScreenExtensions, ScaleFollowsTheAspect) {
    EXPECT_FLOAT_EQ(ScreenExtensions::GetScaleMult({1080, 2360}), 1.0f);
    // Width over height, divided by that of 1080 x 2360: 0.5625 / 0.4576 = 1.229. A narrower
    // screen falls below 1, as 0.45 / 0.4576 = 0.983 does next.
    EXPECT_NEAR(ScreenExtensions::GetScaleMult({1080, 1920}), 1.229f, 1e-3);
    EXPECT_NEAR(ScreenExtensions::GetScaleMult({1440, 3200}), 0.983f, 1e-3);
}

TEST(ProbabilityExtensions, WeightedChoiceFollowsTheWeights) {
    hf::Random random(7);
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[ProbabilityExtensions::GetRandomIndexByProbability({0, 3, 1}, random)];
    EXPECT_EQ(counts[0], 0);
    // Weight 3 out of a total of 4 is 0.75; the tolerance allows 120 draws of 4000 either way.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);

    std::vector<PerkDropData> drops{{PerkChainTypeID::Damage, 0}, {PerkChainTypeID::Blades, 5}};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(PerkExtensions::GetRandomByProbability(drops, random), PerkChainTypeID::Blades);
}

TEST(ProbabilityExtensions, NoPositiveWeightThrows) {
    hf::Random random(1);
    try {
        ProbabilityExtensions::GetRandomIndexByProbability({0, 0}, random);
        // Reached only when nothing was thrown; it returns from the test, so the handler below is
        // not involved.
        FAIL();
    } catch (const hf::Error& e) {
        // The text is compared whole, so a change of wording or number format breaks this test.
        // The weights add up to 0, hence maxRange = 0.
        EXPECT_STREQ(e.what(), "ERROR: maxRange = 0; random = 0; current = 0;");
    }
    try {
        PerkExtensions::GetRandomByProbability({}, random);
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "Cant find data; maxRange = 0; random = 0; current = 0;");
    }
    EXPECT_THROW(IEmumerableExtentions::Random(std::vector<int>{}, random), hf::ArgumentOutOfRangeError);
    EXPECT_EQ(IEmumerableExtentions::Random(std::vector<int>{4}, random), 4);
}

TEST(WeaponExtensions, LerpBlendsAndRoundsEachField) {
    WeaponParameters from, to;
    from.FireTempo = 1;
    to.FireTempo = 0.5f;
    from.Magazine = 10;
    to.Magazine = 15;
    from.BulletsPerShot = 1;
    to.BulletsPerShot = 9;
    from.BulletForce.BulletDamage = 10;
    to.BulletForce.BulletDamage = 20.2f;
    to.BulletForce.StunChance = 0.2f;
    to.BulletForce.BulletPenetrationAmount = 5;
    to.BulletForce.BulletRicochet.RicochetLifes = 3;
    to.BulletForce.BulletRicochet.DamageDecrease = 1.5f;

    WeaponParameters half = WeaponExtensions::Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.FireTempo, 0.75f);
    EXPECT_EQ(half.Magazine, 12);                            // 12.5 rounds half to even
    EXPECT_EQ(half.BulletsPerShot, 1);                       // never blended
    EXPECT_FLOAT_EQ(half.BulletForce.BulletDamage, 16);      // 15.1 rounded up
    EXPECT_FLOAT_EQ(half.BulletForce.StunChance, 1);         // 0.1 rounded up
    EXPECT_EQ(half.BulletForce.BulletPenetrationAmount, 2);  // 2.5 rounds half to even
    // Halfway from 0 to 3 is 1.5, which goes to the even 2; the decrease below is 0.75, rounded up
    // to 1.
    EXPECT_EQ(half.BulletForce.BulletRicochet.RicochetLifes, 2);
    EXPECT_FLOAT_EQ(half.BulletForce.BulletRicochet.DamageDecrease, 1.0f);

    // The factor is held at 1: unclamped, the magazine would be 10 + 1.7 * 5 = 18.5 and the tempo
    // 0.15.
    WeaponParameters beyond = WeaponExtensions::Lerp(from, to, 1.7f);
    EXPECT_EQ(beyond.Magazine, 15);
    EXPECT_FLOAT_EQ(beyond.FireTempo, 0.5f);
    WeaponParameters none = WeaponExtensions::Lerp(from, to, 0);
    EXPECT_EQ(none.Magazine, 10);
    EXPECT_FLOAT_EQ(none.BulletForce.BulletDamage, 10);
    EXPECT_EQ(from.Magazine, 10);  // inputs stay as they were
}

}  // namespace
}  // namespace hive::test
