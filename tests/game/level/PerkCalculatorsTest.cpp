/*
 * Checks the arithmetic that turns collected perk bonuses into game figures, by adding bonuses to
 * the level's perks, asking a calculator for a value and comparing it with a figure worked out by
 * hand. The fixture holds the base records, and its short factory methods build a calculator over
 * Perks() and one record per call, so a change to either shows in the next reading. Two tests run
 * tables of lambdas that receive the fixture, and they call ResetPerks() between cases because the
 * bonuses of one test add up. The last test leaves the hand-made records aside and reads the
 * calculators that the level itself holds, over the static balance data.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/StaticDataService.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/perks/PerkProgressCalculator.h"
#include "game/profile/WeaponsService.h"

namespace hive::test {
namespace {

using ID = PerkParameterTypeID;

/// Calculators over hand-made base records, so that each figure can be worked out by hand.
class PerkCalculatorsTest : public LevelPerkTest {
public:  // the case tables call back into the fixture
    // The expected figures in the tests are derived from these numbers, so changing one means
    // reworking the rows that rest on it: 50 health stands behind 60 at +0.2 and 63 at +0.25.
    PerkCalculatorsTest() {
        player.MaxHealth = 50;
        player.MovementSpeed = 4;
        player.Regeneration.Cooldown = 2;
        // The slow is the base times the bonus, not a base raised by a percentage. With 0.5 here
        // it reads 0 when there is no bonus and 0.2 when the bonus is 0.4.
        aura = {.AuraRadius = 3,
                .DamagePerTick = 3,
                .DamageTickDelay = 0.5f,
                .AuraDuration = 4,
                .AuraCooldown = 6,
                .EnemySlowPercent = 0.5f};
        grenades.FragGrenadeParameters.ReloadCooldown = 4;
        grenades.FragGrenadeParameters.ExplosionRadius = 2;
        grenades.FragGrenadeParameters.ExplosionDamage = 7;
        grenades.AcidGrenadeParameters.ReloadCooldown = 5;
        grenades.AcidGrenadeParameters.PuddleParameters = {
            .TickDelay = 1, .DamagePerTick = 2, .PuddleLifetime = 3, .PuddleSize = 1.5f};
        // Bonuses to the chance are added to it, not multiplied: 0.5 with a bonus of -0.7 gives
        // -0.2. The result is held at 0.9 from above but not at zero from below.
        laser = {.Chance = 0.5f, .Damage = 20, .LasersAmount = 1};
        blades = {.BladesAmount = 2, .Damage = 5, .ReloadCooldown = 3};
        drone.DroneWeapon.ReloadCooldown = 2;
        drone.DroneWeapon.BulletsPerShot = 1;
        drone.DroneWeapon.BulletForce.BulletDamage = 4;
        weapon->ShotFunnel = 10;
        // A bonus for the attack radius does not change this figure: it reads 8 both without perks
        // and with a bonus of 1.
        weapon->AttackRadius = 8;
        weapon->ReloadCooldown = 2;
        weapon->Magazine = 3;
        weapon->BulletsPerShot = 1;
        weapon->FireTempo = 0.5f;
        weapon->BulletForce.BulletDamage = 10;
        weapon->BulletForce.BulletSpeed = 6;
        weapon->BulletForce.BulletPenetrationAmount = 1;
        weapon->BulletForce.KnockBackPower = 2;
        // This base does not reach the result. The stun chance is the bonus alone, so it reads 0
        // without perks and 0.2 with a bonus of 0.2.
        weapon->BulletForce.StunChance = 0.4f;
        // Only the two counts serve as starting values. The chance comes from the bonus alone and
        // the damage factor is 1 minus the bonus, so without perks they read 0 and 1, not the 0.3
        // and 0.5 set here.
        weapon->BulletForce.BulletRicochet = {
            .FirstRicochetCount = 1, .Chance = 0.3f, .RicochetLifes = 2, .DamageDecrease = 0.5f};
    }

    // Returning a braced list needs constructors that are not explicit. A test may edit a record
    // first and then call one of these methods, since the calculator is built at the moment of the
    // call.
    PlayerParametersCalculator Player() { return {Perks(), player}; }
    HealthRegenerationCalculator Regeneration() { return {Perks(), player.Regeneration}; }
    EnergeticAuraCalculator Aura() { return {Perks(), aura}; }
    GrenadeParametersCalculator Grenades() { return {Perks(), grenades}; }
    SpaceshipLaserStrikeCalculator Laser() { return {Perks(), laser}; }
    BladesCalculator Blades() { return {Perks(), blades}; }
    DroneCalculator Drone() { return {Perks(), drone}; }
    WeaponParametersCalculator Weapon() { return {Perks(), weapon}; }

    PlayerParameters player;
    AuraParameters aura;
    GrenadeParameters grenades;
    SpaceshipLaserStrikeParameters laser;
    BoomerangBladesParameters blades;
    DroneParameters drone;
    // Made by the member initializer, so it already exists when the constructor body writes
    // through the pointer.
    std::shared_ptr<WeaponParameters> weapon = std::make_shared<WeaponParameters>();
};

TEST_F(PerkCalculatorsTest, WithoutPerksTheBaseValuesHoldAndNothingIsUnlocked) {
    // Puts the base above the ceiling, which shows that the cap of 0.9 holds even when no bonus
    // has been added.
    laser.Chance = 0.95f;
    EXPECT_EQ(Player().MaxHealth(), 50);
    EXPECT_FLOAT_EQ(Player().MovementSpeed(), 4);
    EXPECT_FLOAT_EQ(Aura().EnemySlowPercent(), 0);
    EXPECT_FLOAT_EQ(Weapon().RicochetChance(), 0);
    EXPECT_FLOAT_EQ(Weapon().StunChance(), 0);
    // The factor is 1 minus the bonus, so no bonus leaves it at 1.
    EXPECT_FLOAT_EQ(Weapon().DamageDecrease(), 1);
    EXPECT_FLOAT_EQ(Weapon().KnockBackPower(), 2);
    EXPECT_FLOAT_EQ(Weapon().AttackRadius(), 8);
    EXPECT_FLOAT_EQ(Laser().Chance(), 0.9f);
    // A filled base record does not unlock anything by itself. The checks below turn true only
    // through perk bonuses.
    EXPECT_FALSE(Aura().IsUnlocked());
    EXPECT_FALSE(Laser().IsUnlocked());
    EXPECT_FALSE(Regeneration().IsUnlocked());
    EXPECT_FALSE(Blades().IsUnlocked());
    EXPECT_FALSE(Drone().IsUnlocked());
    EXPECT_FALSE(Grenades().IsGrenadeUnlocked(GrenadeTypeID::FragGrenade));
    EXPECT_FALSE(Grenades().IsGrenadeUnlocked(GrenadeTypeID::AcidGrenade));
    // The smallest share that heals gives 1 point, as 0.001 of 100 does in the table below, but no
    // bonus at all must stay at 0.
    EXPECT_EQ(Regeneration().RegenerationHealthAmount(), 0);
}

// A percentage bonus multiplies the base by 1 plus the bonus. Where the factor has a floor of 0.1,
// a cooldown of 5 with -2 ends at 0.5 instead of below zero. Movement speed and knockback have no
// such floor and stop at 0: speed 4 with -2 gives 0.
TEST_F(PerkCalculatorsTest, WorkedFigures) {
    // Counts take their bonus by addition, with different limits and rounding. Blades round halves
    // to the even number, so 2 + 1.5 and 2 + 2.5 both give 4, and 2 - 3 still gives 2. Lasers and
    // drone bullets turn 2.5 into 3 and do not drop below 1. The magazine turns 5.9 into 5 and
    // keeps at least 1, while the weapon's bullets per shot may reach 0.
    struct Case {
        // Printed when a row fails, since the line number in the report is the same for the whole
        // table.
        const char* what;
        // A row may need several ids: the regeneration row raises the level's 100 health by 0.5 to
        // 150 and then heals 0.1 of that, which is 15. The 50 health of the fixture plays no part
        // in it.
        std::vector<PerkUpdateConfig> bonuses;
        // Takes the fixture as an argument so that the calculator is built when the row runs,
        // after its bonuses are in place. The double result lets integer and float figures share
        // one table.
        std::function<double(PerkCalculatorsTest&)> value;
        // Damage is not rounded alike everywhere. Aura damage goes up, 3.3 to 4. Blades round
        // halves to even, 7.5 to 8 but 6.5 to 6. Drone damage keeps its fraction, 4 x 1.3 being
        // 5.2.
        double expected;
    } cases[] = {
        // The factor of a percentage bonus stops at 0.1, also for the maximum health.
        {"reload -0.95",
         {{ID::WeaponReloadCooldown, -0.95f}},
         [](auto& t) { return t.Weapon().ReloadCooldown(); },
         0.2},
        {"health -0.95", {{ID::AddMaxHealth, -0.95f}}, [](auto& t) { return t.Player().MaxHealth(); }, 5},
        {"health -2", {{ID::AddMaxHealth, -2}}, [](auto& t) { return t.Player().MaxHealth(); }, 5},
        // Single-precision factors land a hair above their value (1 + 0.2f is above 1.2): rounding up must
        // not turn 50 x 1.2 into 61.
        {"health -0.9", {{ID::AddMaxHealth, -0.9f}}, [](auto& t) { return t.Player().MaxHealth(); }, 5},
        {"health +0.2", {{ID::AddMaxHealth, 0.2f}}, [](auto& t) { return t.Player().MaxHealth(); }, 60},
        {"health +0.25", {{ID::AddMaxHealth, 0.25f}}, [](auto& t) { return t.Player().MaxHealth(); }, 63},
        {"speed -2", {{ID::MovementSpeed, -2}}, [](auto& t) { return t.Player().MovementSpeed(); }, 0},
        {"speed +0.5", {{ID::MovementSpeed, 0.5f}}, [](auto& t) { return t.Player().MovementSpeed(); }, 6},
        {"aura damage 3 +0.1",
         {{ID::AuraDamagePerTick, 0.1f}},
         [](auto& t) { return t.Aura().DamagePerTick(); },
         4},
        {"aura radius +0.5", {{ID::AuraRadius, 0.5f}}, [](auto& t) { return t.Aura().AuraRadius(); }, 4.5},
        {"aura slow 0.5 x 0.4",
         {{ID::AuraEnemySlowPercent, 0.4f}},
         [](auto& t) { return t.Aura().EnemySlowPercent(); },
         0.2},
        {"aura slow negative",
         {{ID::AuraEnemySlowPercent, -0.4f}},
         [](auto& t) { return t.Aura().EnemySlowPercent(); },
         0},
        {"blades damage 5 +0.5",
         {{ID::BoomerangBladesDamage, 0.5f}},
         [](auto& t) { return t.Blades().Damage(); },
         8},
        {"blades damage 5 +0.3",
         {{ID::BoomerangBladesDamage, 0.3f}},
         [](auto& t) { return t.Blades().Damage(); },
         6},
        {"blades amount +0.5",
         {{ID::BoomerangBladesAmount, 0.5f}},
         [](auto& t) { return t.Blades().Amount(); },
         2},
        {"blades amount +1.5",
         {{ID::BoomerangBladesAmount, 1.5f}},
         [](auto& t) { return t.Blades().Amount(); },
         4},
        {"blades amount +2.5",
         {{ID::BoomerangBladesAmount, 2.5f}},
         [](auto& t) { return t.Blades().Amount(); },
         4},
        {"blades amount -3",
         {{ID::BoomerangBladesAmount, -3}},
         [](auto& t) { return t.Blades().Amount(); },
         2},
        {"blades cooldown -0.5",
         {{ID::BoomerangBladesReloadCooldown, -0.5f}},
         [](auto& t) { return t.Blades().Cooldown(); },
         1.5},
        {"lasers +1.5",
         {{ID::SpaceshipLaserStrikeLasersAmount, 1.5f}},
         [](auto& t) { return t.Laser().Amount(); },
         3},
        {"lasers -2",
         {{ID::SpaceshipLaserStrikeLasersAmount, -2}},
         [](auto& t) { return t.Laser().Amount(); },
         1},
        {"laser chance 0.5 + 0.6",
         {{ID::SpaceshipLaserStrikeChance, 0.6f}},
         [](auto& t) { return t.Laser().Chance(); },
         0.9},
        {"laser chance 0.5 - 0.7",
         {{ID::SpaceshipLaserStrikeChance, -0.7f}},
         [](auto& t) { return t.Laser().Chance(); },
         -0.2},
        {"laser damage +0.15",
         {{ID::SpaceshipLaserStrikeDamage, 0.15f}},
         [](auto& t) { return t.Laser().Damage(); },
         23},
        // Regeneration heals a share of the level's own maximum health, 100 in the balance.
        {"regeneration 0.1 of 150",
         {{ID::RegenerationAmount, 0.1f}, {ID::AddMaxHealth, 0.5f}},
         [](auto& t) { return t.Regeneration().RegenerationHealthAmount(); },
         15},
        {"regeneration 0.001 of 100",
         {{ID::RegenerationAmount, 0.001f}},
         [](auto& t) { return t.Regeneration().RegenerationHealthAmount(); },
         1},
        {"regeneration negative",
         {{ID::RegenerationAmount, -0.5f}},
         [](auto& t) { return t.Regeneration().RegenerationHealthAmount(); },
         0},
        {"regeneration cooldown -0.25",
         {{ID::RegenerationCooldown, -0.25f}},
         [](auto& t) { return t.Regeneration().Cooldown(); },
         1.5},
        {"frag damage 7 +0.1",
         {{ID::FragGrenadeExplosionDamage, 0.1f}},
         [](auto& t) { return t.Grenades().FragGrenadeExplosionDamage(); },
         8},
        {"frag radius +0.5",
         {{ID::FragGrenadeExplosionRadius, 0.5f}},
         [](auto& t) { return t.Grenades().FragGrenadeExplosionRadius(); },
         3},
        {"frag reload -0.5",
         {{ID::FragGrenadeReloadCooldown, -0.5f}},
         [](auto& t) { return t.Grenades().GetReloadCooldown(GrenadeTypeID::FragGrenade); },
         2},
        {"acid reload -2",
         {{ID::AcidGrenadeReloadCooldown, -2}},
         [](auto& t) { return t.Grenades().GetReloadCooldown(GrenadeTypeID::AcidGrenade); },
         0.5},
        {"magazine 3 - 5", {{ID::WeaponMagazine, -5}}, [](auto& t) { return t.Weapon().MaxMagazine(); }, 1},
        {"magazine 3 + 2.9",
         {{ID::WeaponMagazine, 2.9f}},
         [](auto& t) { return t.Weapon().MaxMagazine(); },
         5},
        {"bullets 1 - 1",
         {{ID::WeaponBulletsPerShot, -1}},
         [](auto& t) { return t.Weapon().BulletsInOneShot(); },
         0},
        {"bullets 1 - 1.5",
         {{ID::WeaponBulletsPerShot, -1.5f}},
         [](auto& t) { return t.Weapon().BulletsInOneShot(); },
         0},
        {"bullet damage 10 +0.15",
         {{ID::WeaponBulletDamage, 0.15f}},
         [](auto& t) { return t.Weapon().BulletDamage(); },
         12},
        {"bullet speed +0.5",
         {{ID::WeaponBulletSpeed, 0.5f}},
         [](auto& t) { return t.Weapon().BulletSpeed(); },
         9},
        {"spread -0.5",
         {{ID::WeaponShotFunnel, -0.5f}},
         [](auto& t) { return t.Weapon().BulletSpread(); },
         5},
        {"fire tempo -0.2",
         {{ID::WeaponFireTempo, -0.2f}},
         [](auto& t) { return t.Weapon().FireTempo(); },
         0.4},
        {"attack radius ignored",
         {{ID::WeaponAttackRadius, 1}},
         [](auto& t) { return t.Weapon().AttackRadius(); },
         8},
        {"penetration 1 + 1.7",
         {{ID::WeaponBulletPenetrationAmount, 1.7f}},
         [](auto& t) { return t.Weapon().BulletPenetrationAmount(); },
         2},
        {"ricochet chance 1.5",
         {{ID::WeaponRicochetChance, 1.5f}},
         [](auto& t) { return t.Weapon().RicochetChance(); },
         1},
        {"stun chance 0.25",
         {{ID::WeaponBulletStunChance, 0.25f}},
         [](auto& t) { return t.Weapon().StunChance(); },
         0.25},
        {"knockback 2 +0.5",
         {{ID::WeaponKnockBackPower, 0.5f}},
         [](auto& t) { return t.Weapon().KnockBackPower(); },
         3},
        {"knockback 2 -2",
         {{ID::WeaponKnockBackPower, -2}},
         [](auto& t) { return t.Weapon().KnockBackPower(); },
         0},
        {"first ricochets 1 + 2",
         {{ID::WeaponFirstRicochetCount, 2}},
         [](auto& t) { return t.Weapon().FirstRicochetCount(); },
         3},
        {"ricochet lives 2 - 0.5",
         {{ID::WeaponRicochetLives, -0.5f}},
         [](auto& t) { return t.Weapon().RicochetLives(); },
         2},
        {"damage decrease 0.3",
         {{ID::WeaponRicochetDamageDecrease, 0.3f}},
         [](auto& t) { return t.Weapon().DamageDecrease(); },
         0.7},
        {"damage decrease 2",
         {{ID::WeaponRicochetDamageDecrease, 2}},
         [](auto& t) { return t.Weapon().DamageDecrease(); },
         0.05},
        {"drone bullets 1 + 1.5",
         {{ID::DroneBulletsAmount, 1.5f}},
         [](auto& t) { return t.Drone().Weapon().BulletsPerShot; },
         3},
        {"drone bullets 1 - 3",
         {{ID::DroneBulletsAmount, -3}},
         [](auto& t) { return t.Drone().Weapon().BulletsPerShot; },
         1},
        {"drone fire rate -0.5",
         {{ID::DroneFireRate, -0.5f}},
         [](auto& t) { return t.Drone().Weapon().ReloadCooldown; },
         1},
        {"drone damage +0.3",
         {{ID::DroneDamage, 0.3f}},
         [](auto& t) { return t.Drone().Weapon().BulletForce.BulletDamage; },
         5.2},
    };
    // The checks do not stop the test, so one wrong figure still lets the remaining rows run.
    for (auto& c : cases) {
        // The rows share one fixture, so without this the bonuses of earlier rows would add to the
        // current one.
        ResetPerks();
        for (auto& bonus : c.bonuses) AddBonus(bonus.ParameterTypeID, bonus.Value);
        // The tolerance is needed because a float such as 0.9f differs slightly from the double
        // 0.9 it is compared with.
        EXPECT_NEAR(c.value(*this), c.expected, 1e-5) << c.what;
    }
}

// A percentage of zero would stay zero, so for a base of 0 the bonus itself becomes the power.
TEST_F(PerkCalculatorsTest, WeaponWithoutKnockbackGetsTheBonusAsPower) {
    weapon->BulletForce.KnockBackPower = 0;
    EXPECT_FLOAT_EQ(Weapon().KnockBackPower(), 0);
    AddBonus(ID::WeaponKnockBackPower, 0.3f);
    EXPECT_FLOAT_EQ(Weapon().KnockBackPower(), 0.3f);
    // There is no reset here, so the two bonuses sum to -0.7, and the result is held at 0.
    AddBonus(ID::WeaponKnockBackPower, -1);
    EXPECT_FLOAT_EQ(Weapon().KnockBackPower(), 0);
}

// For most of these ids a bonus of -1 unlocks just as 1 does. The blades and the drone stay locked
// at -1.
TEST_F(PerkCalculatorsTest, UnlocksTestForAnyBonusExceptBladesAndDroneWhichNeedAPositiveOne) {
    struct Case {
        ID id;
        std::function<bool(PerkCalculatorsTest&)> unlocked;
    } cases[] = {
        {ID::AuraUnlock, [](auto& t) { return t.Aura().IsUnlocked(); }},
        {ID::SpaceshipLaserStrikeUnlock, [](auto& t) { return t.Laser().IsUnlocked(); }},
        {ID::RegenerationAmount, [](auto& t) { return t.Regeneration().IsUnlocked(); }},
        {ID::FragGrenadeUnlock,
         [](auto& t) { return t.Grenades().IsGrenadeUnlocked(GrenadeTypeID::FragGrenade); }},
        {ID::AcidGrenadeUnlock,
         [](auto& t) { return t.Grenades().IsGrenadeUnlocked(GrenadeTypeID::AcidGrenade); }},
        {ID::BoomerangBladesUnlock, [](auto& t) { return t.Blades().IsUnlocked(); }},
        {ID::DroneUnlock, [](auto& t) { return t.Drone().IsUnlocked(); }},
    };
    for (auto& c : cases) {
        bool needsPositive = c.id == ID::BoomerangBladesUnlock || c.id == ID::DroneUnlock;
        ResetPerks();
        AddBonus(c.id, -1);
        EXPECT_EQ(c.unlocked(*this), !needsPositive) << hf::EnumName(c.id) << " at -1";
        // Without a second reset the -1 added above would cancel the 1, and the sum would be 0.
        ResetPerks();
        AddBonus(c.id, 1);
        EXPECT_TRUE(c.unlocked(*this)) << hf::EnumName(c.id) << " at 1";
    }
}

// The calculators must build their results in new records. Writing into a base would apply the
// bonuses again at the next call and, for the weapon, would show through the shared pointer.
TEST_F(PerkCalculatorsTest, RecordsComeFreshAndLeaveTheBasesAlone) {
    AddBonus(ID::WeaponBulletDamage, 0.15f);
    AddBonus(ID::WeaponRicochetChance, 0.4f);
    AddBonus(ID::WeaponBulletStunChance, 0.2f);
    AddBonus(ID::WeaponRicochetLives, 1);
    AddBonus(ID::AcidGrenadePuddleSize, 1);
    AddBonus(ID::AcidGrenadeDamagePerTick, -0.5f);
    AddBonus(ID::DroneDamage, 1);

    BulletForce force = Weapon().BulletForce();
    // 10 x 1.15 is 11.5, which becomes the whole number 12. The speed, penetration and knockback
    // below have no bonus and keep their bases.
    EXPECT_FLOAT_EQ(force.BulletDamage, 12);
    EXPECT_FLOAT_EQ(force.BulletSpeed, 6);
    EXPECT_EQ(force.BulletPenetrationAmount, 1);
    EXPECT_FLOAT_EQ(force.KnockBackPower, 2);
    EXPECT_FLOAT_EQ(force.StunChance, 0.2f);  // the bonus, not the base 0.4
    EXPECT_EQ(force.BulletRicochet.FirstRicochetCount, 1);
    // The base of 2 plus the bonus of 1.
    EXPECT_EQ(force.BulletRicochet.RicochetLifes, 3);
    // No bonus for the decrease was added, so the factor is 1 and the base of 0.5 does not show.
    EXPECT_FLOAT_EQ(force.BulletRicochet.DamageDecrease, 1);
    EXPECT_FLOAT_EQ(force.BulletRicochet.Chance, 0.4f);

    AcidPuddleParameters puddle = Grenades().GetPuddleParameters();
    EXPECT_FLOAT_EQ(puddle.TickDelay, 1);
    // 2 x (1 - 0.5) gives 1, and the size below is 1.5 x (1 + 1), which gives 3. The delay and
    // lifetime have no bonus here.
    EXPECT_FLOAT_EQ(puddle.DamagePerTick, 1);
    EXPECT_FLOAT_EQ(puddle.PuddleLifetime, 3);
    EXPECT_FLOAT_EQ(puddle.PuddleSize, 3);

    EXPECT_FLOAT_EQ(Drone().Weapon().BulletForce.BulletDamage, 8);
    // These checks must follow the calls above, because they show that computing the results left
    // the base records as the constructor set them.
    EXPECT_FLOAT_EQ(drone.DroneWeapon.BulletForce.BulletDamage, 4);
    EXPECT_FLOAT_EQ(weapon->BulletForce.BulletDamage, 10);
    EXPECT_FLOAT_EQ(grenades.AcidGrenadeParameters.PuddleParameters.PuddleSize, 1.5f);
}

TEST_F(PerkCalculatorsTest, WrongIdsAreRefused) {
    // The two grenade lookups refuse the same id in different ways: this one names the argument in
    // an out-of-range error, the next throws a plain argument error with a sentence.
    EXPECT_EQ(
        MessageOf<hf::ArgumentOutOfRangeError>([&] { Grenades().IsGrenadeUnlocked(GrenadeTypeID::Nothing); }),
        "typeID");
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { Grenades().GetReloadCooldown(GrenadeTypeID::Nothing); }),
              "Cant find ReloadCooldown value");
    EXPECT_EQ(MessageOf<hf::ArgumentError>([&] { AddBonus(static_cast<ID>(3), 1); }), "cant find 3 in data");
    // The refused bonus must not have added an entry. This count has to be changed along with the
    // data when entries are added or removed.
    EXPECT_EQ(Perks().PerkProgressData().PerkUpdateConfigs().size(), 55u);
}

TEST_F(PerkCalculatorsTest, TheLevelsCalculatorsReadTheBalanceAndTheEquippedWeaponOnce) {
    // The reference is used again after a perk is added at the end, so the calculator object has
    // to outlive that change.
    PerkProgressCalculator& calculator = Perks().ProgressCalculator();
    const auto& defaults = StaticData().Balance().DefaultParameters;
    auto equipped = _weapons->GetCurrenWeaponParameters(_weapons->EquippedWeapon());
    EXPECT_EQ(calculator.Weapons.BaseParameters().Magazine, equipped->Magazine);
    // Compares addresses, not values: the calculator must refer to the record in the static data,
    // and a copy with equal contents would fail. The two service checks below work the same way.
    EXPECT_EQ(&calculator.Grenades.BaseParameters(), &StaticData().GrenadeStaticData().GrenadeParameters);
    // Equal to the default only while no perk has been collected, so this has to stay ahead of the
    // AddPerk call.
    EXPECT_EQ(calculator.PlayerParameters.MaxHealth(), defaults.Player.MaxHealth);
    EXPECT_EQ(calculator.BladesCalculator.Amount(), defaults.Blades.BladesAmount);
    EXPECT_EQ(&calculator.StaticData(), &StaticData());
    EXPECT_EQ(&calculator.WeaponsService(), _weapons.get());

    // Nothing is cached: a perk collected a moment ago shows in the next call.
    Perks().AddPerk(PerkOf(PerkChainTypeID::MaxHP, 1));
    // Asks only for an increase, because the size of the bonus comes from the game data and not
    // from this test.
    EXPECT_GT(calculator.PlayerParameters.MaxHealth(), defaults.Player.MaxHealth);
}

}  // namespace
}  // namespace hive::test
