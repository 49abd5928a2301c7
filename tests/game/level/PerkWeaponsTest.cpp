/*
 * Runs the perk weapons on a real player against standing targets and checks their damage, timing,
 * size and clean-up. A bonus goes into the level's perk progress and the change event is raised;
 * the player's aura control and perk processors react, and stepping the runtime turns that into
 * hits read off the targets' health. Where only a perk weapon's damage may count, the player is
 * deactivated so that its gun stays quiet. The blades and the drone are also made straight from
 * their prefabs, which shows their own rules without the processor that normally drives them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Error.h"
#include "game/data/CollectionsStaticData.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/perks/BladesProcessor.h"
#include "game/level/perks/DroneProcessor.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/PerksController.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/weapons/AcidPuddle.h"
#include "game/level/weapons/AttackRadiusObserver.h"
#include "game/level/weapons/AuraControl.h"
#include "game/level/weapons/Blade.h"
#include "game/level/weapons/BladesControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Drone.h"
#include "game/level/weapons/GrenadeItem.h"

namespace hive::test {
namespace {

/// The real player and the real templates of the aura, the blades and the drone, against standing
/// targets that can be slowed.
class PerkWeaponsTest : public PlayerTest {
protected:
    // Builds the enemy by hand. The large default health keeps it alive through a test, so hits
    // can be counted from the health lost.
    TargetDummy& SpawnTarget(hf::Vec3 at, int health = 100000) {
        hf::SceneObject& object = Rt().CreateObject("Enemy", &_area.Objects().Root());
        object.SetLayer(6);
        object.SetPosition(at);
        auto& box = object.AddComponent<hf::BoxCollider>();
        // Two units tall with the centre at 1, so the box spans y 0 to 2 and the object's position
        // is at its feet.
        box.SetSize({0.5f, 2, 0.5f});
        box.SetCenter({0, 1, 0});
        auto& hp = object.AddComponent<Health>();
        hp.Init(health);
        auto& freeze = object.AddComponent<EnemyFreezeControl>();
        auto& enemy = object.AddComponent<TargetDummy>();
        // The dummy's links to its components are set through the fields it describes by name.
        // Nothing checks the names or the casts, so both must match what Describe declares.
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        *static_cast<hf::Ref<EnemyFreezeControl>*>(fields.Find("FreezeControl")->value) = &freeze;
        // Registered last, when the collider, the health and the links are in place.
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    LevelPerkService& Perks() { return _level->LevelPerkService(); }
    /// Adds a bonus as a collected perk does, and tells the level.
    void Bonus(PerkParameterTypeID id, float value) {
        // Stored before the event is raised, so that listeners reading the calculators find the
        // new value.
        Perks().PerkProgressData().AddPerkUpdateConfig({id, value});
        Perks().Changed();
    }
    // Counts sixty steps to the second. Adding 0.5 rounds to the nearest step, so 0.45 s gives 27
    // steps even if the product lands a hair below 27.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Reads the disc as drawn, which takes time to follow Diameter(). A fully grown disc has a
    // scale equal to its diameter.
    static float DiscScale(const AuraControl& aura) { return aura.Object().Find("Disc")->LocalScale().x; }
    // Holds only when every hit cost perHit: 40 health lost at 5 a hit gives 8, while a remainder
    // would be dropped unnoticed.
    int HitsOn(const TargetDummy& enemy, int perHit, int full = 100000) const {
        return (full - enemy.Health().Value()) / perHit;
    }
};

using P = PerkParameterTypeID;

TEST_F(PerkWeaponsTest, TheAuraGrowsHurtsAndSlowsWhatIsCloseForItsDurationThenRests) {
    Player& player = ArmedPlayer();
    // The gun stays quiet, so every hit is the aura's.
    player.DeactivatePlayer();
    AttackControl& attack = player.AttackControl();
    AuraControl& aura = attack.AuraControl();
    EXPECT_FALSE(aura.Object().ActiveSelf()) << "hidden until its perk is taken";
    TargetDummy& close = SpawnTarget({2, 0, 0});
    TargetDummy& beyond = SpawnTarget({0, 0, 5});
    Step(2);
    // Given before the unlock, so that the round which the unlock starts already slows.
    Bonus(P::AuraEnemySlowPercent, 1);
    Bonus(P::AuraUnlock, 1);
    ASSERT_TRUE(aura.IsEnabled());
    EXPECT_TRUE(aura.Object().ActiveSelf());
    // The base aura reaches half the attack radius, so its diameter equals that radius: 2 x 6 x
    // 0.5 = 6 for a radius of 6.
    float diameter = 2 * attack.AttackRadius() * 0.5f;
    EXPECT_FLOAT_EQ(aura.Diameter(), diameter);

    // Base values: ticks of 5 every 0.5 s for 4 s, then a shrink and 6 s of rest.
    StepSeconds(0.45);
    // 0.45 s is long enough for the disc to be fully grown but short of the first tick at 0.5 s.
    EXPECT_TRUE(aura.IsActive());
    EXPECT_NEAR(DiscScale(aura), diameter, 1e-4f);
    EXPECT_EQ(close.Health().Value(), 100000);
    StepSeconds(0.1);
    EXPECT_EQ(close.Health().Value(), 100000 - 5);
    // 0.3 x 1 = 0.3. A bonus added to one first, 0.3 x (1 + 1), would give 0.6.
    EXPECT_FLOAT_EQ(close.FreezeControl().Power(), 0.3f) << "the slow is the base times the bonus itself";
    StepSeconds(3.6);
    // At 4.15 s the ticks from 0.5 s to 4.0 s have all fallen, eight of them.
    EXPECT_EQ(HitsOn(close, 5), 8) << "duration 4 over ticks of 0.5";
    EXPECT_EQ(beyond.Health().Value(), 100000) << "outside the aura's reach, inside the attack sphere";
    StepSeconds(0.3);
    EXPECT_FALSE(aura.IsActive());
    EXPECT_NEAR(DiscScale(aura), 0, 1e-4f);
    // Brings the time since the unlock to 10.25 s with no ninth hit; the next wait takes it to
    // 10.75 s, and the first tick of the new round must fall between the two.
    StepSeconds(5.8);
    EXPECT_EQ(HitsOn(close, 5), 8);
    StepSeconds(0.5);
    EXPECT_EQ(HitsOn(close, 5), 9) << "the next round after the cooldown";

    // A stopped clock stops the aura in the middle of its round.
    Rt().SetTimeScale(0);
    int before = close.Health().Value();
    float scale = DiscScale(aura);
    // Three seconds would hold several ticks if the clock ran.
    StepSeconds(3);
    EXPECT_EQ(close.Health().Value(), before);
    EXPECT_FLOAT_EQ(DiscScale(aura), scale);
    Rt().SetTimeScale(1);

    // Enabling an aura that is already at work is an error. The inner handler checks the text and
    // rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                aura.Enable();
            } catch (const hf::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "_workCoroutine is not null");
                throw;
            }
        },
        hf::ArgumentError);
}

TEST_F(PerkWeaponsTest, TheAuraDiscFollowsItsRadiusWithinTheAttackSphere) {
    Player& player = ArmedPlayer();
    AttackControl& attack = player.AttackControl();
    AuraControl& aura = attack.AuraControl();
    // The aura's size is derived from the attack radius, so the test moves that radius through the
    // observer.
    auto& observer = *player.Object().GetComponentInChildren<AttackRadiusObserver>();
    Bonus(P::AuraUnlock, 1);
    StepSeconds(0.5);
    ASSERT_TRUE(aura.IsActive());
    float radius = attack.AttackRadius();

    // 0.5 x 2.8 = 1.4: no reach beyond the attack sphere.
    Bonus(P::AuraRadius, 1.8f);
    StepSeconds(0.4);
    EXPECT_NEAR(DiscScale(aura), 2 * radius, 1e-3f);
    // A change of the diameter of 0.1 or less leaves the grown disc; the next change resizes it.
    observer.SetRadius(radius - 0.04f);
    // Raised after the radius is set, so that the aura works out its size from the new one.
    Perks().Changed();
    StepSeconds(0.4);
    // The diameter shrinks by 2 x 0.04 = 0.08, under the limit of 0.1: Diameter() reports the new
    // size while the disc keeps the old one.
    EXPECT_NEAR(DiscScale(aura), 2 * radius, 1e-3f);
    EXPECT_FLOAT_EQ(aura.Diameter(), 2 * (radius - 0.04f));
    observer.SetRadius(radius - 1);
    Perks().Changed();
    StepSeconds(0.4);
    EXPECT_NEAR(DiscScale(aura), 2 * (radius - 1), 1e-3f);

    // A perk taken while the disc shrinks grows it again, and it stays grown through the rest.
    StepSeconds(2.45);
    // 0.5 + 3 x 0.4 + 2.45 = 4.15 s have passed since the unlock, just beyond the duration of 4 s.
    // These two checks prove that the wait landed in the short shrink, for the regrowth below
    // would mean nothing on a full or a resting disc.
    ASSERT_TRUE(aura.IsActive());
    ASSERT_LT(DiscScale(aura), 2 * (radius - 1) - 0.1f) << "shrinking";
    observer.SetRadius(radius);
    Perks().Changed();
    // Two seconds on lies well inside the 6 s of rest, when the disc would normally be gone.
    StepSeconds(2);
    EXPECT_TRUE(aura.IsActive());
    EXPECT_NEAR(DiscScale(aura), 2 * radius, 1e-3f);
}

TEST_F(PerkWeaponsTest, APlayerMadeWithTheAuraUnlockedGrowsItToTheSizeOfItsGun) {
    // Given before the player exists, so the aura is unlocked while the player is being made and
    // not by a later change.
    Bonus(P::AuraUnlock, 1);
    Player& player = ArmedPlayer();
    AttackControl& attack = player.AttackControl();
    // The aura was enabled while the sphere had the template's radius of 6.5.
    ASSERT_NE(attack.AttackRadius(), 6.5f) << "the gun's radius must differ for this test";
    StepSeconds(0.6);
    EXPECT_TRUE(attack.AuraControl().IsActive());
    // With the base share of a half, the diameter equals the gun's radius. A disc still sized by
    // the template would measure 6.5.
    EXPECT_NEAR(DiscScale(attack.AuraControl()), attack.AttackRadius(), 1e-3f);
}

TEST_F(PerkWeaponsTest, TheBladesCircleThePlayerAndEachSpendsItselfOnTheFirstEnemyItMeets) {
    Player& player = ArmedPlayer();
    player.DeactivatePlayer();
    hf::SceneObject& made =
        _factory->CreatePrefab(StaticData().GamePrefabsCollection().BladesControl.Object());
    BladesControl& control = *made.GetComponent<BladesControl>();
    control.Init(player.Object());
    // The ring is a sibling of the player, not a child, so it has to follow the player by its own
    // work.
    EXPECT_EQ(made.Parent(), player.Object().Parent());
    std::vector<IEnemy*> hits;
    int spent = 0;
    // Both events are connected before StartWork, so no hit can pass unrecorded.
    control.EnemyHitEvent().Connect([&](IEnemy& enemy) { hits.push_back(&enemy); });
    control.NoActiveBladesEvent().Connect([&] { ++spent; });
    control.AddBlades(2);
    ASSERT_EQ(control.Blades().size(), 2u);
    EXPECT_NEAR(control.Blades()[0]->Object().LocalEulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(control.Blades()[1]->Object().LocalEulerAngles().y, 180, 1e-3f);
    control.StartWork();
    Step();
    EXPECT_NEAR(glm::length(made.Position() - (player.Object().Position() + hf::Vec3(0, 1, 0))), 0, 1e-4f);

    // The ring turns 200 degrees a second from +z toward +x; the enemy stands a quarter turn on.
    TargetDummy& enemy = SpawnTarget({2.1f, 0, 0});
    StepSeconds(0.6);
    // About 0.6 x 200 = 120 degrees have passed. The first blade went from 0 past the enemy at 90,
    // while the second, from 180 to 300, has not come round yet.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &enemy);
    Blade& first = *control.Blades()[0];
    Blade& second = *control.Blades()[1];
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.Object().Find("Pivot/Spinner")->ActiveSelf());
    EXPECT_TRUE(first.Object().Find("Pivot/HitEffect")->ActiveSelf());
    float spentAngle = first.BladeTransform().LocalEulerAngles().y;
    EXPECT_EQ(spent, 0);
    // After about 1.5 s the ring has turned 300 degrees, which takes the second blade from 180 to
    // 480, past the enemy at 360 + 90 = 450.
    StepSeconds(0.9);
    EXPECT_NEAR(first.BladeTransform().LocalEulerAngles().y, spentAngle, 1e-3f) << "a spent blade stands";
    ASSERT_EQ(hits.size(), 2u) << "the other blade comes round to the enemy";
    // The event comes once, with the last active blade, and not with each blade spent.
    EXPECT_EQ(spent, 1);

    // Renewed together; an added blade spreads the ring to thirds.
    control.StopWork();
    // A stop and a start renew the same blade objects, so the references taken above still hold.
    control.StartWork();
    EXPECT_TRUE(first.IsActive() && second.IsActive());
    control.AddBlades(1);
    EXPECT_NEAR(control.Blades()[1]->Object().LocalEulerAngles().y, 120, 1e-3f);
    EXPECT_NEAR(control.Blades()[2]->Object().LocalEulerAngles().y, 240, 1e-3f);
    // A blade added to a working ring is active at once, without another StartWork.
    EXPECT_TRUE(control.Blades()[2]->IsActive());

    // Past 360 the ring angle starts again at 0, not at the remainder.
    enemy.Object().Destroy();
    while (control.RingAngle() < 355) Step();
    // A normal step turns the ring by 200 / 60 = 3.3 degrees, so the loop leaves it between 355
    // and 358.4. This longer step adds 0.05 x 200 = 10 degrees and is certain to pass 360;
    // carrying the remainder would give 5 or more.
    Step(1, 0.05);
    EXPECT_EQ(control.RingAngle(), 0);

    // A Ref turns false when its object is destroyed, so it can still be asked after the step,
    // when the plain reference must not be used.
    hf::Ref<Blade> kept = first;
    control.Deactivate();
    Step();
    EXPECT_FALSE(kept) << "the blades go with the control";
}

TEST_F(PerkWeaponsTest, TheBladesPerkHurtsByItsCalculatorAndRenewsTheRingAfterItsCooldownUntilThePlayerDies) {
    Player& player = ArmedPlayer();
    player.DeactivatePlayer();
    TargetDummy& enemy = SpawnTarget({2.1f, 0, 0}, 1000);
    Bonus(P::BoomerangBladesUnlock, 1);
    // No step is needed: the change event inside Bonus has already made the processor and its
    // ring.
    auto* processor = player.PerksController().Processor<BladesProcessor>();
    ASSERT_NE(processor, nullptr);
    BladesControl& control = *processor->Control();
    EXPECT_EQ(control.Blades().size(), 2u);
    EXPECT_TRUE(control.IsWorking());

    // Each blade spends itself on the enemy for the base damage of 10; then the ring rests for 4 s.
    StepSeconds(1.6);
    EXPECT_EQ(enemy.Health().Value(), 1000 - 2 * 10);
    EXPECT_FALSE(control.IsWorking());
    // Moved out of the ring's path, so that the renewed blades are not spent and the ring is still
    // seen at work.
    enemy.Object().SetPosition({-4, 0, -4});
    StepSeconds(3.5);
    // The second blade needs (450 - 180) / 200 = 1.35 s to come round, slightly less for the width
    // of the bodies. With 4 s of rest the ring is due near 5.3 s: it rests at 5.1 s here and works
    // at 5.5 s below.
    EXPECT_FALSE(control.IsWorking());
    StepSeconds(0.4);
    EXPECT_TRUE(control.IsWorking()) << "renewed after the cooldown";
    EXPECT_EQ(enemy.Health().Value(), 980);

    // A third blade taken while the ring rests joins it, and the ring starts at once.
    enemy.Object().SetPosition({2.1f, 0, 0});
    // A full turn takes 360 / 200 = 1.8 s, so within 2 s both blades meet the enemy from wherever
    // the ring stands.
    StepSeconds(2);
    ASSERT_EQ(enemy.Health().Value(), 960);
    ASSERT_FALSE(control.IsWorking());
    // Given before the extra blade, because that one sets the ring going. Each hit then costs 10 x
    // (1 + 0.5) = 15.
    Bonus(P::BoomerangBladesDamage, 0.5f);
    Bonus(P::BoomerangBladesAmount, 1);
    EXPECT_EQ(control.Blades().size(), 3u);
    EXPECT_TRUE(control.IsWorking());
    int before = enemy.Health().Value();
    StepSeconds(1.9);
    EXPECT_EQ(before - enemy.Health().Value(), 3 * 15);

    hf::Ref<BladesControl> kept = control;
    player.Health().ApplyDamage(100000);
    Step();
    EXPECT_FALSE(kept) << "the ring goes with the player's death";
    EXPECT_EQ(player.PerksController().ProcessorCount(), 0);
    // The unlock is still in the level's perk data, so it is the stopped controller alone that
    // keeps a new ring from being made here.
    Bonus(P::BoomerangBladesAmount, 1);
    EXPECT_EQ(player.PerksController().ProcessorCount(), 0) << "nothing comes back in that life";
}

TEST_F(PerkWeaponsTest, TheDronePerkArmsTheDroneWithItsCalculatorsGunAndTheDeathSwitchesItOff) {
    Player& player = ArmedPlayer();
    Bonus(P::DroneUnlock, 1);
    auto* processor = player.PerksController().Processor<DroneProcessor>();
    ASSERT_NE(processor, nullptr);
    Drone& drone = *processor->Drone();
    EXPECT_EQ(drone.Object().Parent(), player.Object().Parent());
    EXPECT_FLOAT_EQ(drone.Weapon().BulletForce.BulletDamage, 5);
    // Both bonuses reach the drone that is already flying: the damage becomes 5 x (1 + 1) = 10 and
    // the reload 2 x (1 - 0.5) = 1 s.
    Bonus(P::DroneDamage, 1);
    Bonus(P::DroneFireRate, -0.5f);
    EXPECT_FLOAT_EQ(drone.Weapon().BulletForce.BulletDamage, 10);
    EXPECT_FLOAT_EQ(drone.Weapon().ReloadCooldown, 1);
    StepSeconds(1);
    player.Health().ApplyDamage(100000);
    // Checked without a step, since the death itself switches the drone off.
    EXPECT_FALSE(drone.Object().ActiveSelf());
}

TEST_F(PerkWeaponsTest,
       AFightWithEveryPerkWeaponAtItsFifthLevelThroughADeathAndAContinueLeavesNothingBehind) {
    Player& first = ArmedPlayer();
    std::vector<TargetDummy*> crowd;
    for (hf::Vec3 at : {hf::Vec3(2.1f, 0, 0), hf::Vec3(-1.5f, 0, 1.5f), hf::Vec3(0, 0, 3),
                        hf::Vec3(-3, 0, -2), hf::Vec3(4, 0, 3), hf::Vec3(0, 0, -5)})
        crowd.push_back(&SpawnTarget(at, 5000));
    // Every perk of every perk weapon's chain, as the perk window gives them.
    for (PerkChainTypeID chain :
         {PerkChainTypeID::EnergeticAura, PerkChainTypeID::AuraSizeBoost, PerkChainTypeID::Blades,
          PerkChainTypeID::Dron, PerkChainTypeID::FragGrenade, PerkChainTypeID::AcidGrenade,
          PerkChainTypeID::ExplosionRadius, PerkChainTypeID::SpaceshipLaserStrike,
          PerkChainTypeID::Regeneration})
        for (int level = 1; level <= 5; ++level) Perks().AddPerk(PerkOf(chain, level));
    // The share may exceed 1, but the aura stops at the attack sphere, so the expected size uses
    // the capped value.
    float reach = std::min(Perks().ProgressCalculator().EnergeticAura.AuraRadius(), 1.f);
    StepSeconds(5);
    // Nine chains give four processors: the blades, the drone, the laser strike and the
    // regeneration have one each, while the aura belongs to the attack control.
    EXPECT_EQ(first.PerksController().ProcessorCount(), 4);
    // Captures the crowd by reference, so the same call later counts the second crowd. It must not
    // run while the list holds destroyed enemies, and its 5000 must match the health they are
    // spawned with.
    auto hurt = [&] {
        int total = 0;
        for (TargetDummy* enemy : crowd) total += 5000 - enemy->Health().Value();
        return total;
    };
    int beforeDeath = hurt();
    EXPECT_GT(beforeDeath, 0);

    // The continue deletes every enemy and makes a new player where the old one fell.
    first.Health().ApplyDamage(100000);
    EXPECT_EQ(first.PerksController().ProcessorCount(), 0);
    // Read while the player still exists, for the new one is made on the same spot.
    hf::Vec3 at = first.Object().Position();
    for (TargetDummy* enemy : crowd) enemy->Object().Destroy();
    first.Object().Destroy();
    Step();
    // The step has removed the old enemies, so their pointers are dropped before hurt() can follow
    // them.
    crowd.clear();
    for (hf::Vec3 spot : {hf::Vec3(2.1f, 0, 0), hf::Vec3(-1.5f, 0, 1.5f), hf::Vec3(0, 0, 3)})
        crowd.push_back(&SpawnTarget(spot, 5000));

    // The continue's player: every perk works at once, the aura at the size of its gun.
    Player& second = ArmedPlayer(at);
    // No bonus is given again: the perk progress belongs to the level and outlives the player.
    EXPECT_EQ(second.PerksController().ProcessorCount(), 4);
    AuraControl& aura = second.AttackControl().AuraControl();
    EXPECT_TRUE(aura.IsEnabled());
    StepSeconds(0.5);
    EXPECT_NEAR(DiscScale(aura), 2 * second.AttackControl().AttackRadius() * reach, 1e-3f);
    StepSeconds(5);
    EXPECT_GT(hurt(), 0);

    second.Health().ApplyDamage(100000);
    // Long enough for whatever was in flight or on the ground at the death to run out by itself.
    StepSeconds(12);
    auto& root = _area.Objects().Root();
    EXPECT_TRUE(root.GetComponentsInChildren<Bullet>(true).empty()) << "every bullet has landed or expired";
    EXPECT_TRUE(root.GetComponentsInChildren<BladesControl>(true).empty());
    // The other searches pass true to include inactive objects. This one leaves it out, because a
    // drone is switched off at the death and need not be gone.
    EXPECT_TRUE(root.GetComponentsInChildren<Drone>().empty()) << "no drone flies on";
    EXPECT_TRUE(root.GetComponentsInChildren<GrenadeItem>(true).empty()) << "every grenade has burst";
    EXPECT_TRUE(root.GetComponentsInChildren<AcidPuddle>(true).empty()) << "every puddle has dried";
    EXPECT_TRUE(root.GetComponentsInChildren<SpaceShipLaserProjectile>(true).empty())
        << "every laser has struck";
}

// One bonus and the volley expected from it: 2 more bullets on the base of 1 make 3, and a damage
// bonus of 1 turns 5 into 10. P::Nothing stands for no bonus.
struct DroneCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    P bonus;
    float value;
    int bulletsPerVolley;
    int damagePerBullet;
};

class DroneTest : public PerkWeaponsTest, public ::testing::WithParamInterface<DroneCase> {};

TEST_P(DroneTest, HoversBesideThePlayerAndFiresVolleysAtTheEnemyNearestToIt) {
    const DroneCase& c = GetParam();
    // Given without the drone's unlock, so no processor makes a drone of its own and the one below
    // is the only one firing.
    if (c.bonus != P::Nothing) Bonus(c.bonus, c.value);
    Player& player = ArmedPlayer();
    // The gun stays quiet, so every hit is the drone's; the search still works.
    player.DeactivatePlayer();
    hf::SceneObject& made = _factory->CreatePrefab(StaticData().GamePrefabsCollection().Drone.Object());
    Drone& drone = *made.GetComponent<Drone>();
    drone.Init(player);
    // Hands over the calculator's gun by hand, as there is no processor here to do it.
    drone.UpdateWeapon(Perks().ProgressCalculator().DroneCalculator.Weapon());
    hf::Vec3 offset = drone.Offset();
    EXPECT_FLOAT_EQ(offset.y, 5);
    float flat = glm::length(hf::Vec2(offset.x, offset.z));
    // Two places are allowed: straight above the player, or 1.5 to 2.5 to the side of that.
    EXPECT_TRUE(flat == 0 || (flat >= 1.5f && flat <= 2.5f)) << flat;
    EXPECT_NEAR(glm::length(made.Position() - (player.Object().Position() + offset)), 0, 1e-4f);

    // Nobody within its reach: it hovers where it is and fires nothing.
    TargetDummy& far = SpawnTarget({0, 0, 6.5f});
    StepSeconds(2);
    EXPECT_EQ(drone.Target(), nullptr);
    EXPECT_EQ(far.Health().Value(), 100000);
    hf::Vec3 shadow = made.Find("Shadow")->Position();
    // The shadow stays just above the ground under the drone, however high the drone hovers.
    EXPECT_NEAR(shadow.y, 0.05f, 1e-4f);
    EXPECT_NEAR(shadow.x, made.Position().x, 1e-4f);

    TargetDummy& enemy = SpawnTarget({1, 0, 4});
    Step(3);
    // The new enemy is about 4.1 from the player, nearer than the first one, which is still out of
    // reach at 6.5.
    ASSERT_EQ(drone.Target(), &enemy);
    EXPECT_EQ(player.AttackControl().Target(), &enemy) << "the drone's search sets the player's target";
    // One volley 0.1 s after the target is found, then one every reload of 2 s and 0.1 s.
    StepSeconds(1.0);
    int perVolley = c.bulletsPerVolley * c.damagePerBullet;
    EXPECT_EQ(100000 - enemy.Health().Value(), perVolley);
    // The volleys fall at about 0.1 s, 2.2 s and 4.3 s after the target is found. The last check
    // came at 1 s and saw one; the next comes at about 3.2 s and must see exactly two.
    StepSeconds(2.2);
    EXPECT_EQ(100000 - enemy.Health().Value(), 2 * perVolley);
    EXPECT_GT(drone.MoveEngine(), 0) << "it has flown toward its place short of the target";

    Rt().SetTimeScale(0);
    hf::Vec3 at = made.Position();
    StepSeconds(5);
    EXPECT_EQ(100000 - enemy.Health().Value(), 2 * perVolley);
    EXPECT_EQ(made.Position(), at);
    Rt().SetTimeScale(1);

    // Dropped once it stands farther from the player than the drone's reach.
    enemy.Object().SetPosition({0, 0, -6.8f});
    Step(2);
    EXPECT_EQ(drone.Target(), nullptr);
    // Longer than a reload, so a drone that still held the target would have fired again.
    StepSeconds(3);
    EXPECT_EQ(100000 - enemy.Health().Value(), 2 * perVolley);
    drone.DestroyDrone();
    EXPECT_FALSE(made.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Perks, DroneTest,
                         ::testing::Values(DroneCase{"Base", P::Nothing, 0, 1, 5},
                                           DroneCase{"MoreBullets", P::DroneBulletsAmount, 2, 3, 5},
                                           DroneCase{"MoreDamage", P::DroneDamage, 1, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hive::test
