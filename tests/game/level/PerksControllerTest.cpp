/*
 * Checks the perks that run as processors on the player: when the laser strike and the
 * regeneration start and stop, whom the laser marks and burns, and how heals are timed. Bonuses
 * are written into the level's perk data, and a separate change event makes the player's
 * controller act on them, so several can arrive together. A strike is then called in by a reload
 * of the gun or directly by the test. The processors end with the player's death or the level's
 * last task, while the perk data stays for the next player.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/perks/HealthRegenerationProcessor.h"
#include "game/level/perks/LaserStrikeProcessor.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/PerksController.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/weapons/Weapon.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// The armed player of the real template with the real laser projectile, against standing targets.
class PerksControllerTest : public PlayerTest {
protected:
    // Stands at its position with a box from y 0 to 2. It carries no freeze control, since nothing
    // in these tests slows it.
    TargetDummy& SpawnTarget(hf::Vec3 at, int health = 1000) {
        hf::SceneObject& object = Rt().CreateObject("Enemy", &_area.Objects().Root());
        object.SetLayer(hf::layer::Enemies);
        object.SetPosition(at);
        auto& box = object.AddComponent<hf::BoxCollider>();
        box.SetSize({0.5f, 2, 0.5f});
        box.SetCenter({0, 1, 0});
        auto& hp = object.AddComponent<Health>();
        hp.Init(health);
        auto& enemy = object.AddComponent<TargetDummy>();
        // Links the health through the field of that name. The lookup is unchecked, so the name
        // and the type in the cast must match Describe.
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    /// The armed player with the gameplay camera on it, its first reload done and its gun held, so that
    /// only the test calls the laser in.
    Player& Fighter() {
        Player& player = ArmedPlayer();
        // The view matters for more than pictures, because the laser marks only enemies that are
        // on the screen.
        _area.camera->GameCameraController().SetGameCamera(&player.Object(), 0);
        // Held before the wait, so that the gun cannot fire and start another reload while the
        // first one finishes.
        player.AttackControl().DeActivate();
        // The limit of 600 steps, ten seconds, keeps a gun that never finishes its reload from
        // hanging the test.
        for (int frame = 0; frame < 600 && !player.AttackControl().Weapon()->IsReloaded(); ++frame) Step();
        return player;
    }
    /// Reloads the gun until a reload calls the laser in; false when none did.
    bool ReloadUntilLaser(Player& player) {
        Weapon& gun = *player.AttackControl().Weapon();
        // A reload calls the laser in only by chance, so several are tried, each finished before
        // the next begins.
        for (int attempt = 0; attempt < 50; ++attempt) {
            gun.Reload();
            for (int frame = 0; frame < 600 && !gun.IsReloaded(); ++frame) Step();
            if (!Projectiles().empty()) return true;
        }
        return false;
    }
    // Only stores the value; PerksChanged must follow before the controller acts on it. Bonuses of
    // one parameter add up, so a negative value takes an earlier one back.
    void Bonus(PerkParameterTypeID id, float value) {
        _level->LevelPerkService().PerkProgressData().AddPerkUpdateConfig({id, value});
    }
    void PerksChanged() { _level->LevelPerkService().Changed.Raise(); }
    // Looks at the direct children of the area's root and leaves out projectiles already destroyed
    // but not yet removed. The pointers are good only until a step removes one, so tests that run
    // on keep a Ref instead.
    std::vector<SpaceShipLaserProjectile*> Projectiles() {
        std::vector<SpaceShipLaserProjectile*> found;
        for (auto& child : _area.Objects().Root().Children())
            if (auto* p = child->GetComponent<SpaceShipLaserProjectile>(); p && !child->IsDestroyed())
                found.push_back(p);
        return found;
    }
    /// Reloads until the perk's chance lets a strike through.
    void ReloadUntilStrike(Player& player) {
        // Asks the processor directly, with no reload and no step in between, so the lasers are
        // brand new when this returns. The laser must be unlocked and the change raised
        // beforehand, or there is no processor to ask.
        auto& laser = *player.PerksController().Processor<LaserStrikeProcessor>();
        for (int attempt = 0; attempt < 50 && Projectiles().empty(); ++attempt) laser.TryMakeLaserShot();
        ASSERT_FALSE(Projectiles().empty());
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // The calculator's damage is a float but health is whole, so tests compare with the rounded
    // value.
    int LaserDamage() {
        return hf::RoundToInt(_level->LevelPerkService().ProgressCalculator().LaserStrike.Damage());
    }
};

TEST_F(PerksControllerTest, ProcessorsComeOnceWithTheirPerkAndGoForGoodWhenThePlayerStops) {
    struct Case {
        const char* name;
        bool byDeath;
    };
    // Both endings run in one level, one after the other, so the second must start from perk data
    // as empty as the first did.
    for (Case c : {Case{"death", true}, Case{"victory", false}}) {
        SCOPED_TRACE(c.name);
        Player& player = Fighter();
        PerksController& perks = player.PerksController();
        PerksChanged();
        EXPECT_EQ(perks.ProcessorCount(), 0) << "nothing is unlocked at the start";
        Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
        PerksChanged();
        // Raised twice on purpose: a repeated change must not add a second processor for the same
        // perk.
        PerksChanged();
        EXPECT_EQ(perks.ProcessorCount(), 1);
        EXPECT_NE(perks.Processor<LaserStrikeProcessor>(), nullptr);
        // Regeneration has no unlock of its own here; a bonus to its amount is enough to bring the
        // processor.
        Bonus(PerkParameterTypeID::RegenerationAmount, 0.1f);
        PerksChanged();
        EXPECT_EQ(perks.ProcessorCount(), 2);
        EXPECT_NE(perks.Processor<HealthRegenerationProcessor>(), nullptr);

        if (c.byDeath)
            player.Health().ApplyDamage(100000);
        else
            _level->TasksProcessor().AllTaskCompleted.Raise();
        EXPECT_FALSE(perks.IsSubscribed());
        EXPECT_EQ(perks.ProcessorCount(), 0);
        // Both bonuses are still in the perk data, so this change and the reload after it would
        // bring everything back if the controller were still listening.
        PerksChanged();
        player.AttackControl().Weapon()->Reload();
        StepSeconds(3);
        EXPECT_EQ(perks.ProcessorCount(), 0) << "nothing comes back in this player's life";
        EXPECT_TRUE(Projectiles().empty());
        player.Object().Destroy();
        Step();
        // The data outlives the player, so the bonuses are taken back: 1 + (-1) = 0. Otherwise the
        // victory case would fail its check that nothing is unlocked at the start.
        Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, -1);
        Bonus(PerkParameterTypeID::RegenerationAmount, -0.1f);
    }
}

TEST_F(PerksControllerTest, AContinuedPlayerHasEveryCollectedPerkWeaponOnceItsGunIsEquipped) {
    Player& first = Fighter();
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    Bonus(PerkParameterTypeID::RegenerationAmount, 0.1f);
    PerksChanged();
    first.Health().ApplyDamage(100000);
    // The old player is destroyed and a step taken before the next is made, so the two never stand
    // in the level together.
    first.Object().Destroy();
    Step();

    Player& again = Fighter();
    PerksController& perks = again.PerksController();
    // No change is raised for the new player, so these processors must come from the perk data it
    // finds as it is set up.
    EXPECT_NE(perks.Processor<LaserStrikeProcessor>(), nullptr);
    EXPECT_NE(perks.Processor<HealthRegenerationProcessor>(), nullptr);
    // The new gun's reloads call the laser in, without waiting for another perk.
    TargetDummy& enemy = SpawnTarget({1, 0, 2});
    ASSERT_TRUE(ReloadUntilLaser(again));
    // Longer than the mark of 0.75 s, so the strike has landed.
    StepSeconds(1);
    EXPECT_LT(enemy.Health().Value(), 1000);
}

TEST_F(PerksControllerTest, TheLaserMarksEnemiesOnScreenAndBurnsThemAndTheirNeighboursOnTime) {
    Player& player = Fighter();
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeLasersAmount, 2);
    PerksChanged();
    TargetDummy& a = SpawnTarget({2, 0, 1});
    TargetDummy& b = SpawnTarget({-3, 0, 2});
    TargetDummy& nearB = SpawnTarget({-3.6f, 0, 2});
    // A second collider of the same enemy.
    b.Object().AddComponent<hf::SphereCollider>().SetRadius(0.3f);
    TargetDummy& offScreen = SpawnTarget({150, 0, 150});
    Step();
    auto& laser = *player.PerksController().Processor<LaserStrikeProcessor>();
    // The collider added to b must not list it twice, and the enemy at 150 must not be listed,
    // which leaves three.
    std::vector<IEnemy*> seen = laser.EnemiesOnScreen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], &a) << "in registry order";

    // Amount 3: three distinct of the three on screen.
    ReloadUntilStrike(player);
    // Held as Refs because the projectiles destroy themselves later, and the test asks for them
    // after that.
    std::vector<hf::Ref<SpaceShipLaserProjectile>> strikes;
    for (auto* p : Projectiles()) strikes.emplace_back(p);
    ASSERT_EQ(strikes.size(), 3u);
    int damage = LaserDamage();
    ASSERT_GT(damage, 0);
    // Time scale 0 holds the mark.
    Rt().SetTimeScale(0);
    // More than twice the length of the mark, so a laser that ignored the time scale would have
    // struck by now.
    StepSeconds(2);
    EXPECT_EQ(a.Health().Value(), 1000);
    Rt().SetTimeScale(1);
    // 0.6 s of running time is short of 0.75 s; the next 0.25 s brings it to 0.85 s and past the
    // strike.
    StepSeconds(0.6);
    EXPECT_EQ(a.Health().Value(), 1000) << "the mark lasts 0.75 s";
    StepSeconds(0.25);
    // b and nearB stand within one unit of each other: each is burnt by its own laser once, and by the
    // other's blast once for each of its colliders in range.
    EXPECT_EQ(a.Health().Value(), 1000 - damage);
    // One burn from its own laser, which counts once despite the two colliders, and two from
    // nearB's blast, one per collider: 1 + 2 = 3. The other way round nearB has a single collider,
    // so it takes 1 + 1 = 2.
    EXPECT_EQ(b.Health().Value(), 1000 - 3 * damage);
    EXPECT_EQ(nearB.Health().Value(), 1000 - 2 * damage);
    EXPECT_EQ(offScreen.Health().Value(), 1000);
    StepSeconds(1);
    for (auto& strike : strikes) EXPECT_FALSE(strike) << "each projectile goes once its effect has played";
}

TEST_F(PerksControllerTest, ALaserWhoseTargetVanishesStrikesAtOnceWhereItLastFollowedIt) {
    Player& player = Fighter();
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    PerksChanged();
    TargetDummy& target = SpawnTarget({2, 0, 1});
    Step();
    ReloadUntilStrike(player);
    SpaceShipLaserProjectile& projectile = *Projectiles()[0];
    StepSeconds(0.2);
    target.Object().SetPosition({2, 0, 3});
    // One step lets the laser follow the target to z = 3. Destroyed before that, the target would
    // leave the laser at its old place, z = 1.
    Step();
    TargetDummy& bystander = SpawnTarget({2.5f, 0, 3});
    target.Object().Destroy();
    Step(2);
    // Only 0.25 s of the 0.75 s mark have passed, so the strike was set off by the loss of the
    // target and not by the timer.
    EXPECT_TRUE(projectile.IsDamageApplied());
    EXPECT_LT(glm::length(projectile.Object().Position() - hf::Vec3(2, 0.05f, 3)), 0.01f);
    EXPECT_EQ(bystander.Health().Value(), 1000 - LaserDamage());
    StepSeconds(1.5);
    EXPECT_TRUE(Projectiles().empty());

    // A dead target keeps its object: the laser follows it, strikes on time and spares the corpse.
    auto& laser = *player.PerksController().Processor<LaserStrikeProcessor>();
    // The bystander is now the one enemy left on screen, so the new laser must mark it.
    for (int attempt = 0; attempt < 50 && Projectiles().empty(); ++attempt) laser.TryMakeLaserShot();
    ASSERT_EQ(Projectiles().size(), 1u);
    hf::Ref<SpaceShipLaserProjectile> late = Projectiles()[0];
    // Costs it exactly the health it has, which kills it while its object stays in the scene.
    bystander.Health().ApplyDamage(bystander.Health().Value());
    StepSeconds(0.5);
    bystander.Object().SetPosition({4, 0, 3});
    Step();
    // A little over 0.5 s has passed: the death alone does not bring the strike forward, as the
    // loss of the object did above.
    EXPECT_FALSE(late->IsDamageApplied());
    EXPECT_LT(glm::length(late->Object().Position() - hf::Vec3(4, 0.05f, 3)), 0.01f);
    StepSeconds(0.3);
    // The strike is over at about 0.82 s, but the projectile remains while its effect plays, so it
    // can still be asked.
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->IsDamageApplied());
    EXPECT_EQ(bystander.Health().Value(), 0);
}

TEST_F(PerksControllerTest, OnlyEnemiesThatStandOnScreenCanBeMarked) {
    Player& player = Fighter();
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    PerksChanged();
    SpawnTarget({150, 0, 150});
    // An enemy whose object is going this frame is still in the registry, but must not be marked.
    SpawnTarget({1, 0, 2}).Object().Destroy();
    // No step has run since the Destroy call. One would clear the object away, and the case of an
    // enemy that is going but still registered would not be met.
    auto& laser = *player.PerksController().Processor<LaserStrikeProcessor>();
    EXPECT_TRUE(laser.EnemiesOnScreen().empty());
    // Repeated because the perk works by chance: one try without a laser would prove nothing.
    for (int i = 0; i < 20; ++i) laser.TryMakeLaserShot();
    EXPECT_TRUE(Projectiles().empty());
}

TEST_F(PerksControllerTest, AStrikeThatWouldNeedAHundredTargetsIsRefusedWhole) {
    Player& player = Fighter();
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeLasersAmount, 150);
    PerksChanged();
    // A grid of ten by ten, 0.8 apart, from -3.6 to -3.6 + 9 x 0.8 = 3.6 both ways, which keeps
    // the whole crowd in view.
    for (int i = 0; i < 100; ++i)
        SpawnTarget({-3.6f + 0.8f * float(i % 10), 0, -3.6f + 0.8f * float(i / 10)});
    Step();
    auto& laser = *player.PerksController().Processor<LaserStrikeProcessor>();
    // Makes sure that the strike really has a hundred enemies to choose from, since the refusal
    // depends on it.
    ASSERT_EQ(laser.EnemiesOnScreen().size(), 100u);
    try {
        laser.TryMakeLaserShot();
        ADD_FAILURE() << "no error";
    } catch (const hf::InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "debug reached!");
    }
    // The error must come before the first projectile is made, not after some have been launched.
    EXPECT_TRUE(Projectiles().empty()) << "no laser of that strike is made";
}

TEST_F(PerksControllerTest, RegenerationHealsTheHurtPlayerAtOnceAndThenEveryCooldown) {
    Player& player = Fighter();
    Health& health = player.Health();
    Bonus(PerkParameterTypeID::RegenerationAmount, 0.1f);
    auto& calculator = _level->LevelPerkService().ProgressCalculator().HealthRegeneration;
    int heal = calculator.RegenerationHealthAmount();
    float cooldown = calculator.Cooldown();
    ASSERT_EQ(heal, 10);
    // The waits below stop 0.1 s before a heal and go on 0.1 s past it, which needs a cooldown
    // well above those margins.
    ASSERT_GT(cooldown, 1);
    // Hurt before the perk arrives, and by enough that the first two heals of 10 fit below full
    // health.
    health.ApplyDamage(50);
    int hurt = health.Value();
    PerksChanged();
    auto& regeneration = *player.PerksController().Processor<HealthRegenerationProcessor>();
    // No step has run yet, so this heal comes from the change itself.
    EXPECT_EQ(health.Value(), hurt + heal) << "the first heal comes with the perk";
    StepSeconds(cooldown - 0.1);
    EXPECT_EQ(health.Value(), hurt + heal);
    // A hit between heals does not reset the timer.
    health.ApplyDamage(1);
    StepSeconds(0.2);
    // The 1 lost between the heals is still missing, and both heals are there: the second came at
    // its due time, counted from the first.
    EXPECT_EQ(health.Value(), hurt - 1 + 2 * heal);

    // At full health the timer stands where it was; once hurt it goes on from there.
    health.Heal(1000);
    StepSeconds(0.5);
    // Read after the player has been at full health for half a second, so the timer is already
    // standing.
    float stood = regeneration.Timer();
    // A whole cooldown, after which a timer that still ran could not show the same value.
    StepSeconds(cooldown);
    EXPECT_FLOAT_EQ(regeneration.Timer(), stood);
    EXPECT_EQ(health.Value(), health.MaxValue());
    health.ApplyDamage(30);
    Rt().SetTimeScale(0);
    StepSeconds(cooldown * 2);
    EXPECT_EQ(health.Value(), health.MaxValue() - 30) << "no heals while time stands still";
    Rt().SetTimeScale(1);
    // The timer counts up, so cooldown - stood is what remains. With a cooldown of 10 and a timer
    // at 0.1 the heal is due after 9.9 s; this waits 9.8 s and the next wait crosses it.
    StepSeconds(cooldown - stood - 0.1);
    EXPECT_EQ(health.Value(), health.MaxValue() - 30);
    StepSeconds(0.2);
    EXPECT_EQ(health.Value(), health.MaxValue() - 20);
}

// With both chains at their fifth level the laser and the regeneration fight through a death and a continue
// that deletes every enemy under live lasers; at the level's end nothing of them is left behind.
TEST_F(PerksControllerTest, BothWeaponsAtTheirFifthLevelFightThroughAContinueAndLeaveNothingBehind) {
    Player& first = Fighter();
    // Fighter holds the gun, but here the laser must be called in by reloads from real firing, so
    // it is released again.
    first.AttackControl().Activate();
    for (PerkChainTypeID chain : {PerkChainTypeID::SpaceshipLaserStrike, PerkChainTypeID::Regeneration})
        for (int level = 1; level <= 5; ++level) _level->LevelPerkService().AddPerk(PerkOf(chain, level));
    auto& laser = _level->LevelPerkService().ProgressCalculator().LaserStrike;
    ASSERT_EQ(laser.Amount(), 3);
    ASSERT_FLOAT_EQ(laser.Chance(), 0.5f);
    // The targets' health is far above what the fight costs, so the gun keeps something to shoot
    // at.
    auto spawnPack = [&] {
        for (hf::Vec3 at : {hf::Vec3(3, 0, 3), hf::Vec3(-3, 0, 2), hf::Vec3(2, 0, -3), hf::Vec3(-2, 0, -2)})
            SpawnTarget(at, 100000);
    };
    spawnPack();
    int struck = 0;
    // Waits for two strikes but at most 30 s. A strike is a step in which the number of
    // projectiles grows, so three lasers launched together count as one.
    for (int frame = 0; frame < 60 * 30 && struck < 2; ++frame) {
        size_t before = Projectiles().size();
        Step();
        if (Projectiles().size() > before) ++struck;
    }
    ASSERT_EQ(struck, 2) << "reloads call the lasers in";
    // The player falls while lasers are on their way; the continue deletes every enemy and makes a new one.
    while (Projectiles().empty()) Step();
    first.Health().ApplyDamage(100000);
    // Walks a copy of the list, so that destroying enemies cannot disturb the loop, and asks each
    // entry whether its enemy still exists.
    for (auto& entry : std::vector<hf::Ref<Enemy>>(_enemies.storage.Enemies()))
        if (Enemy* enemy = entry.TryGet()) enemy->Object().Destroy();
    first.Object().Destroy();
    Step();
    Player& again = Fighter();
    again.AttackControl().Activate();
    EXPECT_NE(again.PerksController().Processor<LaserStrikeProcessor>(), nullptr);
    EXPECT_NE(again.PerksController().Processor<HealthRegenerationProcessor>(), nullptr);
    // With no enemies left no new laser can be marked, and those in flight strike at once, so two
    // seconds are enough for them to go.
    StepSeconds(2);
    EXPECT_TRUE(Projectiles().empty()) << "lasers without a target strike and go";
    spawnPack();
    // Makes room for a heal. The targets only stand there, so a rise in health can come only from
    // regeneration.
    again.Health().ApplyDamage(40);
    int hurt = again.Health().Value();
    struck = 0;
    for (int frame = 0; frame < 60 * 30 && struck < 1; ++frame) {
        size_t before = Projectiles().size();
        Step();
        if (Projectiles().size() > before) ++struck;
    }
    EXPECT_EQ(struck, 1);
    EXPECT_GT(again.Health().Value(), hurt) << "regeneration works for the new player";
    _level->TasksProcessor().AllTaskCompleted.Raise();
    EXPECT_EQ(again.PerksController().ProcessorCount(), 0);
    // Gives a laser launched just before the level's end time to strike and play out its effect.
    StepSeconds(2);
    EXPECT_TRUE(Projectiles().empty());
}

/// Pictures of the laser strike over the desert ground from the gameplay camera. With HF_RENDER_SHOTS set to
/// a folder, the pictures are kept there for a look.
TEST_F(PerksControllerTest, TheLaserMarkAndBlastStandOutOverTheFight) {
    // Set before the context is made. The last argument of 0 keeps a driver that the environment
    // already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    // Added only once the GL context exists, as the renderer works on the current one.
    hf::RenderSystem& render = hf::AddRenderModule(Rt(), *_assets);
    // Adds a drawn object with a lit material. Under a parent the position is local, so a model
    // placed at zero moves with its target.
    auto place = [&](const std::string& model, hf::SceneObject* parent, hf::Vec3 at, float yaw) {
        hf::SceneObject& object = Rt().CreateObject(model, parent);
        object.SetLocalPosition(at);
        object.SetLocalEulerAngles({0, yaw, 0});
        auto& r = object.AddComponent<hf::MeshRenderer>();
        r.SetModel(_assets->Load<hf::Model>(model), model);
        r.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
    };
    place("Models/Sample/Ground", nullptr, {0, 0, 0}, 0);
    hf::SceneObject& sun = Rt().CreateObject("Sun");
    sun.SetEulerAngles({52, 20, 0});
    sun.AddComponent<hf::SunLight>();
    Player& player = Fighter();
    hf::SceneObject& eye = Rt().CreateObject("View");
    eye.SetTag("MainCamera");
    // The flat distance is the root of 20 x 20 + 20 x 20, about 28, equal to the height of 28. A
    // pitch of 45 and a yaw of -45 degrees therefore look straight at the player.
    eye.SetPosition(player.Object().Position() + hf::Vec3(20, 28, -20));
    eye.SetEulerAngles({45, -45, 0});
    eye.AddComponent<hf::Camera>().SetFieldOfView(40);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeUnlock, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeChance, 1);
    Bonus(PerkParameterTypeID::SpaceshipLaserStrikeLasersAmount, 2);
    PerksChanged();
    std::vector<TargetDummy*> pack;
    for (hf::Vec3 at : {hf::Vec3(3, 0, 5), hf::Vec3(-2.5f, 0, 4.5f), hf::Vec3(4.5f, 0, 1),
                        hf::Vec3(3.6f, 0, 5.6f), hf::Vec3(-4, 0, -1)}) {
        TargetDummy& enemy = SpawnTarget(at, 100000);
        place("Models/Sample/Spider", &enemy.Object(), {0, 0, 0}, 200);
        pack.push_back(&enemy);
    }
    Step();
    ReloadUntilStrike(player);
    // Draws one frame, reads it back and returns two pixel counts. The file is written only if the
    // folder is named in the environment, and the counts are made either way.
    auto shoot = [&](const std::string& name) {
        render.SetTarget(w, h, hf::Vec4(0, 0, w, h));
        EXPECT_TRUE(render.Render());
        hf::Picture p = hf::ReadScreen(w, h);
        const char* keep = std::getenv("HF_RENDER_SHOTS");
        if (keep) {
            std::filesystem::create_directories(keep);
            hf::SavePng(p, std::filesystem::path(keep) / ("laser-" + name + ".png"));
        }
        int red = 0, hot = 0;
        // Four bytes to a pixel, with the alpha skipped.
        for (size_t i = 0; i < p.rgba.size(); i += 4) {
            int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
            // Each comparison adds 0 or 1. A pixel of 230, 100, 90 counts as red and one of 250,
            // 220, 180 as hot; none can be both, since green would have to be below 120 and above
            // 215.
            red += r > 220 && g < 120 && b < 120;
            hot += r > 245 && g > 215 && b > 170;
        }
        return std::pair{red, hot};
    };
    // The pictures fall at 0.3 s, 0.65 s and 0.9 s after the launch: two while the 0.75 s mark is
    // still running and one after the strike.
    StepSeconds(0.3);
    auto [markRed, markHot] = shoot("mark");
    StepSeconds(0.35);
    auto [beamRed, beamHot] = shoot("beam");
    StepSeconds(0.25);
    auto [blastRed, blastHot] = shoot("blast");
    EXPECT_GT(markRed, 30) << "the red marks show on the targets";
    // Measured against the first picture, so bright pixels that belong to the scene itself do not
    // pass for the blast.
    EXPECT_GT(blastHot, markHot + 200) << "the blast flashes white-hot";
    (void)beamRed;
    (void)beamHot;
    (void)blastRed;
    // The context is a local and goes when the test returns, while the runtime lives on in the
    // fixture, so the renderer must let go of its resources before that.
    render.OnShutdown();
}

}  // namespace
}  // namespace hive::test
