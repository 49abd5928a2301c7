/*
 * Walks every level of every perk chain through the level's real calculators and compares what a
 * perk does with what its card line claims. For each perk the test reads the quantities it names,
 * adds the perk and reads them again, while unlocks are judged by a yes or no instead of a number.
 * The levels of a chain go onto one set of perks in order, because each is measured against the
 * total of those before it. The perks are reset between chains, so no chain sees the gains of
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "game/data/PerkPropertyDescriptions.h"
#include "game/data/StaticDataService.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/perks/PerkProgressCalculator.h"

namespace hive::test {
namespace {

using ID = PerkParameterTypeID;

/// What a card line names, read from the level's calculators, and whether more of it helps the player.
struct Named {
    // Called once before and once after a perk is added, so it must fetch the value anew each
    // time. Whole numbers are cast to float to fit the one signature.
    std::function<float(PerkProgressCalculator&)> read;
    bool moreIsBetter = true;
};

/// Every parameter that a perk may change: the unlocks are checked apart.
const std::map<ID, Named>& NamedQuantities() {
    // Built on the first call and shared from then on. A parameter that is neither here nor
    // accepted by IsUnlock fails the test. Waits whose card names a rate are read as reciprocals:
    // a drone cooldown falling from 2 to 1 reads as 0.5 rising to 1, which agrees with a plus sign
    // on the card.
    static const std::map<ID, Named> quantities = {
        {ID::AddMaxHealth, {[](auto& c) { return float(c.PlayerParameters.MaxHealth()); }}},
        {ID::MovementSpeed, {[](auto& c) { return c.PlayerParameters.MovementSpeed(); }}},
        // A share of the attack radius: the aura never reaches beyond the attack sphere.
        {ID::AuraRadius, {[](auto& c) { return std::clamp(c.EnergeticAura.AuraRadius(), 0.f, 1.f); }}},
        {ID::AuraDamagePerTick, {[](auto& c) { return float(c.EnergeticAura.DamagePerTick()); }}},
        {ID::AuraDuration, {[](auto& c) { return c.EnergeticAura.AuraDuration(); }}},
        {ID::AuraEnemySlowPercent, {[](auto& c) { return c.EnergeticAura.EnemySlowPercent(); }}},
        {ID::FragGrenadeExplosionRadius, {[](auto& c) { return c.Grenades.FragGrenadeExplosionRadius(); }}},
        {ID::FragGrenadeExplosionDamage,
         {[](auto& c) { return float(c.Grenades.FragGrenadeExplosionDamage()); }}},
        {ID::AcidGrenadeDamagePerTick,
         {[](auto& c) { return c.Grenades.GetPuddleParameters().DamagePerTick; }}},
        {ID::AcidGrenadePuddleLifetime,
         {[](auto& c) { return c.Grenades.GetPuddleParameters().PuddleLifetime; }}},
        {ID::AcidGrenadePuddleSize, {[](auto& c) { return c.Grenades.GetPuddleParameters().PuddleSize; }}},
        {ID::WeaponMagazine, {[](auto& c) { return float(c.Weapons.MaxMagazine()); }}},
        {ID::WeaponBulletsPerShot, {[](auto& c) { return float(c.Weapons.BulletsInOneShot()); }}},
        // Named "Fire rate": shots per second.
        {ID::WeaponFireTempo, {[](auto& c) { return 1 / c.Weapons.FireTempo(); }}},
        {ID::WeaponBulletPenetrationAmount,
         {[](auto& c) { return float(c.Weapons.BulletPenetrationAmount()); }}},
        {ID::WeaponBulletDamage, {[](auto& c) { return float(c.Weapons.BulletDamage()); }}},
        {ID::WeaponKnockBackPower, {[](auto& c) { return c.Weapons.KnockBackPower(); }}},
        {ID::WeaponFirstRicochetCount, {[](auto& c) { return float(c.Weapons.FirstRicochetCount()); }}},
        {ID::WeaponRicochetChance, {[](auto& c) { return c.Weapons.RicochetChance(); }}},
        {ID::SpaceshipLaserStrikeChance, {[](auto& c) { return c.LaserStrike.Chance(); }}},
        {ID::SpaceshipLaserStrikeDamage, {[](auto& c) { return c.LaserStrike.Damage(); }}},
        {ID::SpaceshipLaserStrikeLasersAmount, {[](auto& c) { return float(c.LaserStrike.Amount()); }}},
        // Named "Drone fire rate": volleys per second.
        {ID::DroneFireRate, {[](auto& c) { return 1 / c.DroneCalculator.Weapon().ReloadCooldown; }}},
        {ID::DroneDamage, {[](auto& c) { return c.DroneCalculator.Weapon().BulletForce.BulletDamage; }}},
        {ID::DroneBulletsAmount, {[](auto& c) { return float(c.DroneCalculator.Weapon().BulletsPerShot); }}},
        {ID::BoomerangBladesAmount, {[](auto& c) { return float(c.BladesCalculator.Amount()); }}},
        {ID::BoomerangBladesDamage, {[](auto& c) { return float(c.BladesCalculator.Damage()); }}},
        // Named "Regeneration time": the wait between heals.
        {ID::RegenerationCooldown, {[](auto& c) { return c.HealthRegeneration.Cooldown(); }, false}},
        {ID::RegenerationAmount,
         {[](auto& c) { return float(c.HealthRegeneration.RegenerationHealthAmount()); }}},
    };
    return quantities;
}

// Asks the calculator of the weapon in question. Callers must check IsUnlock first, since another
// id throws rather than passing for a locked weapon.
bool Unlocked(ID id, PerkProgressCalculator& c) {
    switch (id) {
        case ID::AuraUnlock:
            return c.EnergeticAura.IsUnlocked();
        case ID::FragGrenadeUnlock:
            return c.Grenades.IsGrenadeUnlocked(GrenadeTypeID::FragGrenade);
        case ID::AcidGrenadeUnlock:
            return c.Grenades.IsGrenadeUnlocked(GrenadeTypeID::AcidGrenade);
        case ID::SpaceshipLaserStrikeUnlock:
            return c.LaserStrike.IsUnlocked();
        case ID::DroneUnlock:
            return c.DroneCalculator.IsUnlocked();
        case ID::BoomerangBladesUnlock:
            return c.BladesCalculator.IsUnlocked();
        default:
            throw std::invalid_argument("not an unlock");
    }
}

// Keep this list equal to the cases in Unlocked: an id accepted only here would throw there, and
// one missing here would be looked up in NamedQuantities and fail as unread.
bool IsUnlock(ID id) {
    return id == ID::AuraUnlock || id == ID::FragGrenadeUnlock || id == ID::AcidGrenadeUnlock ||
           id == ID::SpaceshipLaserStrikeUnlock || id == ID::DroneUnlock || id == ID::BoomerangBladesUnlock;
}

class PerkChainsContentTest : public LevelPerkTest {};

// Each card line must tell the truth: the named quantity moves the way its sign says, the move helps the
// player, and the line wears the good colour. Every level of every chain changes something.
TEST_F(PerkChainsContentTest, EveryCardLineIsABenefitShownInTheGoodColourWithItsTrueSign) {
    Perks();
    // The exact counts of chains and levels keep the loops from passing because they walked fewer
    // perks than the game offers.
    ASSERT_EQ(StaticData().PerkChains().size(), 18u);
    for (const auto& chain : StaticData().PerkChains()) {
        ResetPerks();
        PerkProgressCalculator& calculator = Perks().ProgressCalculator();
        const auto& perks = chain->AllPerks();
        ASSERT_EQ(perks.size(), 5u) << chain->Name;
        for (size_t level = 0; level < perks.size(); ++level) {
            const PerkStaticData& perk = *perks[level];
            SCOPED_TRACE(chain->Name + " level " + std::to_string(level + 1));
            EXPECT_FALSE(perk.Description.empty());
            EXPECT_LE(perk.Description.size(), 30u) << "one line on the card";
            // Without this a level with no updates would skip both inner loops and pass with
            // nothing checked.
            ASSERT_FALSE(perk.UpdateConfigs.empty());
            EXPECT_LE(perk.UpdateConfigs.size(), 2u) << "the card has room for two lines";
            // All readings are taken before AddPerk, since a perk applies its updates together and
            // a later reading would already hold the change.
            std::map<ID, float> before;
            for (const PerkUpdateConfig& config : perk.UpdateConfigs) {
                if (IsUnlock(config.ParameterTypeID)) {
                    EXPECT_EQ(level, 0u) << "a chain's weapon comes with its first level";
                    // Still locked at this point, which lets the check after AddPerk prove that
                    // this very perk opened the weapon.
                    EXPECT_FALSE(Unlocked(config.ParameterTypeID, calculator));
                    continue;
                }
                auto named = NamedQuantities().find(config.ParameterTypeID);
                // Must stop the test here, because the next statement dereferences the iterator.
                ASSERT_NE(named, NamedQuantities().end())
                    << "no calculator reads " << static_cast<int>(config.ParameterTypeID);
                before[config.ParameterTypeID] = named->second.read(calculator);
            }
            Perks().AddPerk(perk);
            for (const PerkUpdateConfig& config : perk.UpdateConfigs) {
                std::string text = PerkPropertyDescriptions::GetPropertyValueText(config);
                SCOPED_TRACE(text);
                if (IsUnlock(config.ParameterTypeID)) {
                    EXPECT_TRUE(Unlocked(config.ParameterTypeID, calculator));
                    EXPECT_EQ(text, "");
                    continue;
                }
                const Named& named = NamedQuantities().at(config.ParameterTypeID);
                float now = named.read(calculator);
                float was = before[config.ParameterTypeID];
                // Also catches a change lost in a clamp: an aura share going from 1.4 to 1.8 reads
                // as 1 both times and fails.
                EXPECT_NE(now, was) << "the level changes play";
                bool rose = now > was;
                // For the wait between heals a fall gives rose = false, which matches moreIsBetter
                // = false and so counts as a benefit.
                EXPECT_EQ(rose, named.moreIsBetter) << "a benefit";
                // Searching backwards from position 0 can match only at the very start, so this
                // tests the prefix.
                EXPECT_EQ(text.rfind("<g>", 0), 0u) << "in the good colour";
                // The sign is the character right after the three of the colour tag. It is held
                // against the measured direction, not against the benefit, so a shorter wait must
                // show a minus.
                EXPECT_EQ(text.substr(3, 1), rose ? "+" : "-") << "the sign says which way it moves";
            }
        }
    }
}

}  // namespace
}  // namespace hive::test
