/*
 * Checks that the content check refuses timers of zero or less in the grenade and balance records.
 * Each case takes two sound JSON texts, breaks one value in one of them and writes both to a
 * temporary folder. A fresh asset store then runs the same check that covers the shipped content.
 * Exactly one problem is expected, naming the right file and field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/GameContent.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

class PerkTimingCheckTest : public hf::test::RuntimeTest {
protected:
    /// The problems that the content check finds in a grenade record and a balance record of these values.
    std::vector<std::string> Check(const std::string& grenades, const std::string& defaults) {
        // A new folder for each call, so no file is left over from the case before. The problems
        // are returned by value and outlive it.
        hf::test::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "StaticData/Weapons");
        std::filesystem::create_directories(folder.Path() / "StaticData/Balance");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the store reads it. The plus signs bind tighter than the shift, so the JSON is
        // joined first and written in one go.
        std::ofstream(folder.Path() / "StaticData/Weapons/GrenadeStaticData.json")
            << R"({ "type": "GrenadeStaticData", "GrenadeParameters": )" + grenades + "}";
        std::ofstream(folder.Path() / "StaticData/Balance/Balance.json")
            << R"({ "type": "BalanceStaticData", "DefaultParameters": )" + defaults + "}";
        hf::AssetStore store(Rt(), folder.Path());
        // The record types have to be registered before the check, since the store finds them by
        // the "type" given in each file.
        RegisterGameContent(store);
        return store.CheckAll();
    }
};

TEST_F(PerkTimingCheckTest, RefusesPerkWeaponTimersThatAreNotAboveZero) {
    // The values are chosen so that each text to be replaced occurs once: the two grenade
    // cooldowns differ, 5 and 6, and can be told apart.
    const std::string grenades = R"({
        "FragGrenadeParameters": { "ReloadCooldown": 5 },
        "AcidGrenadeParameters": { "ReloadCooldown": 6, "PuddleParameters": { "TickDelay": 0.5, "PuddleLifetime": 4 } } })";
    const std::string defaults = R"({
        "Player": { "Regeneration": { "Cooldown": 5 } }, "Blades": { "ReloadCooldown": 4 },
        "Aura": { "DamageTickDelay": 0.5, "AuraDuration": 4, "AuraCooldown": 6 } })";
    struct Case {
        // Searched for as plain text, opening quote included, so "Cooldown" does not match inside
        // "ReloadCooldown".
        const char* sound;  // the value replaced
        const char* broken;
        bool inGrenades;
        const char* key;
    };
    const std::vector<Case> cases = {
        {R"("ReloadCooldown": 5)", R"("ReloadCooldown": 0)", true,
         "GrenadeParameters.FragGrenadeParameters.ReloadCooldown must be above 0, not 0"},
        {R"("ReloadCooldown": 6)", R"("ReloadCooldown": -1)", true,
         "GrenadeParameters.AcidGrenadeParameters.ReloadCooldown must be above 0, not -1"},
        {R"("TickDelay": 0.5)", R"("TickDelay": 0)", true, "PuddleParameters.TickDelay"},
        {R"("PuddleLifetime": 4)", R"("PuddleLifetime": 0)", true, "PuddleParameters.PuddleLifetime"},
        {R"("Cooldown": 5)", R"("Cooldown": 0)", false, "DefaultParameters.Player.Regeneration.Cooldown"},
        {R"("ReloadCooldown": 4)", R"("ReloadCooldown": 0)", false,
         "DefaultParameters.Blades.ReloadCooldown"},
        {R"("DamageTickDelay": 0.5)", R"("DamageTickDelay": 0)", false,
         "DefaultParameters.Aura.DamageTickDelay"},
        {R"("AuraDuration": 4)", R"("AuraDuration": 0)", false, "DefaultParameters.Aura.AuraDuration"},
        {R"("AuraCooldown": 6)", R"("AuraCooldown": -2)", false, "DefaultParameters.Aura.AuraCooldown"},
    };
    // The unbroken pair must pass first; otherwise a problem found below might have nothing to do
    // with the replaced value.
    EXPECT_TRUE(Check(grenades, defaults).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Copies, so that each case starts again from the sound texts and has one fault only.
        std::string g = grenades, d = defaults;
        std::string& text = c.inGrenades ? g : d;
        size_t at = text.find(c.sound);
        // Stops the case if the text was not found, for example after an edit to the JSON above;
        // replace would throw on that position.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.sound).size(), c.broken);
        auto problems = Check(g, d);
        // Has to be an ASSERT, as the first problem is read right after. One also means that a
        // single bad value is not reported twice.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.inGrenades ? "StaticData/Weapons/GrenadeStaticData: "
                                                : "StaticData/Balance/Balance: "),
                  std::string::npos)
            << problems[0];
        EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace hive::test
