/*
 * Checks the text shown for perk properties. GetPropertyValueText formats a number between short
 * marks for good, bad and end of colour; GetPropertiesText replaces these with the balance's
 * colour tags, adds the property name and joins the lines. Names authored in the assets take
 * precedence over the built-in ones.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"

namespace hive::test {
namespace {

class PerkPropertyDescriptionsTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        StaticData();  // the colours of the property lines come from its balance
    }
    // Looked up anew at each call, so it follows a change of the asset root within a test.
    const PerkPropertyDescriptions& Descriptions() {
        return StaticData().Descriptions().PerkPropertyDescriptions;
    }
};

TEST_F(PerkPropertyDescriptionsTest, ValueTextsFollowTheFormatOfEachParameter) {
    using P = PerkParameterTypeID;
    // The mark follows whether the change is good, and for some parameters the printed sign is
    // turned: a fire tempo of 0.1 becomes 10%, prints as -10% and counts as bad. Zero does not
    // count as positive, so it prints as -0 and bad.
    struct Case {
        P id;
        float value;
        const char* text;
    } cases[] = {
        {P::WeaponFireTempo, 0.1f, "<b>-10%<c>"},  // minus is good, sign swapped
        {P::WeaponFireTempo, -0.1f, "<g>+10%<c>"},
        {P::AuraCooldown, -0.2f, "<b>+20%<c>"},  // minus is bad, sign swapped
        {P::AuraCooldown, 0.15f, "<g>-15%<c>"},
        {P::WeaponMagazine, 2, "<g>+2<c>"},
        {P::WeaponBulletsPerShot, 0, "<b>-0<c>"},
        {P::WeaponMagazine, 2.5f, "<g>+2<c>"},     // counts round half to even
        {P::MovementSpeed, 0.125f, "<g>+12%<c>"},  // 12.5 rounds half to even
        {P::WeaponReloadCooldown, -0.1f, "<g>-10%<c>"},
        {P::AuraUnlock, 1, ""},
        {P::Nothing, 1, "NULL (Nothing)"},
        {static_cast<P>(7), 1, "NULL (7)"},
    };
    for (auto& c : cases)
        EXPECT_EQ(PerkPropertyDescriptions::GetPropertyValueText({c.id, c.value}), c.text)
            << hf::EnumName(c.id) << " " << c.value;
}

TEST_F(PerkPropertyDescriptionsTest, LinesAreJoinedAndColouredWithTheBalanceColours) {
    using P = PerkParameterTypeID;
    EXPECT_EQ(Descriptions().GetPropertiesText({{P::WeaponFireTempo, 0.1f}}),
              "<color=#FF0000>-10%</color> Fire rate");
    // An unlock has no value text, so its line starts with the space that would part value from
    // name.
    EXPECT_EQ(Descriptions().GetPropertiesText({{P::WeaponMagazine, 2}, {P::AuraUnlock, 1}}),
              "<color=#00FF00>+2</color> Clip capacity\n Unlock aura");
    EXPECT_EQ(Descriptions().GetPropertiesText({}), "");
}

TEST(PerkPropertyDescriptions, BuiltInNames) {
    using P = PerkParameterTypeID;
    EXPECT_EQ(PerkPropertyDescriptions::GetPropertyName(P::AddMaxHealth), "Max health");
    EXPECT_EQ(PerkPropertyDescriptions::GetPropertyName(P::WeaponBulletStunChance), "Bullet stun chance");
    EXPECT_EQ(PerkPropertyDescriptions::GetPropertyName(P::Lasers), "Lasers");
    EXPECT_EQ(PerkPropertyDescriptions::GetPropertyName(P::Nothing), "NULL");
    // An object without authored entries answers with the built-in name.
    EXPECT_EQ(PerkPropertyDescriptions().GetName(P::BoomerangBladesReloadCooldown), "Reload cooldown");
}

TEST_F(PerkPropertyDescriptionsTest, AuthoredNamesWinOverTheBuiltInOnes) {
    AssetCopy copy;
    // The second entry has no ParameterName, which makes GetName fall back to the built-in text.
    copy.Write("StaticData/Balance/DescriptionsStaticData", R"({"type": "DescriptionsStaticData",
        "PerkPropertyDescriptions": {"_descriptions": [
            {"TypeID": "MovementSpeed", "ParameterName": "Sprint"}, {"TypeID": "AddMaxHealth"}]}})");
    Assets(copy.Root());
    EXPECT_EQ(Descriptions().GetName(PerkParameterTypeID::MovementSpeed), "Sprint");
    EXPECT_EQ(Descriptions().GetName(PerkParameterTypeID::AddMaxHealth), "Max health");
}

}  // namespace
}  // namespace hive::test
