/*
 * Runs grenades in a stepped level and checks when they are thrown, whom they hurt and that they
 * clean up after themselves. Perk bonuses feed the parameter calculator, a player's launchers
 * throw by its cooldowns, and a landed grenade leaves a blast or a puddle that damages the
 * targets' health. Blows are logged with a frame number, so timing is checked by counting frames
 * at 60 a second. Bonuses must be in place before a player is made, or be followed by raising
 * Changed, for the launchers to take them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/perks/GrenadeParametersCalculator.h"
#include "game/level/weapons/AcidPuddle.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/GrenadeControl.h"
#include "game/level/weapons/GrenadeItem.h"

namespace hive::test {
namespace {

// Enough health for a target to outlast the blows of a whole test, so later ones still find it
// alive.
constexpr int Huge = 100000;

/// Writes down every blow a health takes, by frame.
struct BlowLog {
    // Both lists grow together: entry i of each belongs to the same blow.
    std::vector<int> frames;
    std::vector<int> amounts;
    int Total() const {
        int sum = 0;
        for (int a : amounts) sum += a;
        return sum;
    }
};

/// A health that, when hurt, removes another figure at once.
class RemovingHealth : public Health {
public:
    // The base call comes first, so this figure's own blow is complete before the victim goes. On
    // later blows the reference no longer yields an object and nothing more is removed.
    void ApplyDamage(int damage) override {
        Health::ApplyDamage(damage);
        if (auto* object = victim.TryGet()) object->Destroy();
    }
    hf::Ref<hf::SceneObject> victim;
};

/// The real player and grenade templates in a running level, against standing targets.
class GrenadesTest : public PlayerTest {
protected:
    // Puts a target under the level's root, where LooseObjects counts it. H lets a test swap in
    // its own kind of health.
    template <class H = Health>
    TargetDummy& SpawnTarget(hf::Vec3 at, int health = Huge) {
        hf::SceneObject& object = Rt().CreateObject("Enemy", &_area.Objects().Root());
        object.SetLayer(hf::layer::Enemies);
        object.SetPosition(at);
        auto& box = object.AddComponent<hf::BoxCollider>();
        box.SetSize({0.5f, 2, 0.5f});
        // With a height of 2 and its centre at 1, the box stands on the ground, from y = 0 to y =
        // 2.
        box.SetCenter({0, 1, 0});
        auto& hp = object.AddComponent<H>();
        hp.Init(health);
        auto& enemy = object.AddComponent<TargetDummy>();
        // Links the health through the described field before the enemy is registered, so the
        // storage receives a complete figure.
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    // The handler keeps a reference to the log, so the log must stay at its address for as long as
    // the target can be hurt.
    void Log(TargetDummy& target, BlowLog& log) {
        target.Health().DamageRecieved().Connect([this, &log](int damage) {
            log.frames.push_back(_frame);
            log.amounts.push_back(damage);
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a blow in the first step after a reset is logged as
            // frame 1.
            ++_frame;
            Step();
        }
    }
    // Only records the bonus. A player already in the level learns of an unlock when the test
    // raises Changed.
    void Bonus(PerkParameterTypeID id, float value) {
        _level->LevelPerkService().PerkProgressData().AddPerkUpdateConfig({id, value});
    }
    GrenadeParametersCalculator& Grenades() {
        return _level->LevelPerkService().ProgressCalculator().Grenades;
    }
    /// A grenade made as a launcher makes it, thrown at its own spot.
    void DropGrenade(GrenadeTypeID type, hf::Vec3 at) {
        hf::SceneObject& made = _factory->CreateGrenadeItem(type, at);
        // Start and target are the same spot, but the grenade still takes its flight time before
        // it goes off.
        made.GetComponent<GrenadeItem>()->Throw(at);
    }
    std::vector<AcidPuddle*> Puddles() {
        std::vector<AcidPuddle*> found;
        // Looks at direct children of the root and skips those already marked destroyed, so a
        // puddle on its way out is not counted.
        for (auto& child : _area.Objects().Root().Children())
            if (auto* puddle = child->GetComponent<AcidPuddle>(); puddle && !child->IsDestroyed())
                found.push_back(puddle);
        return found;
    }
    // Counts direct children of the level's root: targets, grenades, blasts and puddles. Players
    // are not among them, which is why a test can expect 0 with a player still present.
    size_t LooseObjects() const { return _area.objects->Root().ChildCount(); }

    int _frame = 0;
};

TEST_F(GrenadesTest, TheFragLauncherThrowsAtOnceAndThenEveryCooldownWithTheCalculatorsDamage) {
    Bonus(PerkParameterTypeID::FragGrenadeExplosionDamage, 0.25f);
    Bonus(PerkParameterTypeID::FragGrenadeReloadCooldown, -0.4f);
    TargetDummy& target = SpawnTarget({2, 0, 2});
    BlowLog log;
    Log(target, log);
    Player& player = MakePlayer();
    GrenadeControl* grenades = player.AttackControl().GrenadeControl();
    ASSERT_NE(grenades, nullptr);
    EXPECT_TRUE(grenades->Launchers().empty()) << "nothing is unlocked yet";
    Frames(3);
    // The perk is taken with the enemy already in reach.
    Bonus(PerkParameterTypeID::FragGrenadeUnlock, 1);
    _level->LevelPerkService().Changed.Raise();
    EXPECT_TRUE(grenades->HasGrenade(GrenadeTypeID::FragGrenade));
    EXPECT_FALSE(grenades->HasGrenade(GrenadeTypeID::AcidGrenade));
    // Restarts the count at the unlock, so the logged frames measure the delay from that moment.
    _frame = 0;
    const float cooldown = Grenades().GetReloadCooldown(GrenadeTypeID::FragGrenade);
    ASSERT_NEAR(cooldown, 3, 1e-4);
    // 3 s at 60 frames a second is 180 frames.
    const int cooldownFrames = static_cast<int>(std::lround(cooldown * 60));

    // 420 frames: throws near frames 1, 181 and 361 land about 43 frames later, the third near
    // 403. A fourth would need over 500.
    Frames(cooldownFrames * 2 + 60);
    ASSERT_EQ(log.frames.size(), 3u) << "one blast at once, then one every cooldown";
    EXPECT_LE(log.frames[0], 50) << "thrown on the first frame, the flight takes 0.7 s";
    for (size_t i = 1; i < log.frames.size(); ++i)
        EXPECT_NEAR(log.frames[i] - log.frames[i - 1], cooldownFrames, 1);
    for (int amount : log.amounts) EXPECT_EQ(amount, 50) << "40 raised by a quarter";

    // The acid launcher joins the frag one; a player made anew (a continue) has both at once.
    Bonus(PerkParameterTypeID::AcidGrenadeUnlock, 1);
    _level->LevelPerkService().Changed.Raise();
    EXPECT_TRUE(grenades->HasGrenade(GrenadeTypeID::AcidGrenade));
    EXPECT_EQ(grenades->Launchers().size(), 2u);
    // Made with both unlocks already recorded, so its launchers appear without Changed being
    // raised again.
    Player& second = MakePlayer({0, 0, 30});
    EXPECT_EQ(second.AttackControl().GrenadeControl()->Launchers().size(), 2u);
    second.Object().Destroy();

    // Nothing is thrown while time stands still, and nothing is left behind once it runs again.
    size_t blows = log.frames.size();
    Rt().SetTimeScale(0);
    Frames(cooldownFrames * 2);
    EXPECT_EQ(log.frames.size(), blows);
    EXPECT_TRUE(Puddles().empty());
    Rt().SetTimeScale(1);
    player.DeactivatePlayer();
    // Eight seconds let whatever is in the air or on the ground run its course. The blow count
    // must still rise, so the freeze paused the action and did not end it.
    Frames(60 * 8);
    EXPECT_GT(log.frames.size(), blows);
    EXPECT_EQ(LooseObjects(), 1u) << "only the target stays: grenades, blasts and puddles are gone";
}

TEST_F(GrenadesTest, ALauncherThatFoundNobodyTriesAgainATenthOfASecondBeforeItsCooldown) {
    Bonus(PerkParameterTypeID::FragGrenadeUnlock, 1);
    MakePlayer();
    const int cooldownFrames =
        static_cast<int>(std::lround(Grenades().GetReloadCooldown(GrenadeTypeID::FragGrenade) * 60));
    // Half a second passes with nobody in reach, so the launcher's first search has failed before
    // the target appears.
    Frames(30);
    // The enemy comes into reach long before the retry, and still waits for it.
    TargetDummy& target = SpawnTarget({1, 0, 3});
    BlowLog log;
    Log(target, log);
    Frames(cooldownFrames + 60);
    ASSERT_EQ(log.frames.size(), 1u);
    const int flight = 43;  // 0.7 s of arc and the frame after arrival
    // The retry comes 0.1 s early, which is 6 frames, and the flight takes 42 + 1, so the blow is
    // due at cooldownFrames + 38. The run ends at cooldownFrames + 90, too soon for a second one.
    EXPECT_NEAR(log.frames[0], cooldownFrames - 6 + 1 + flight, 2);
}

TEST_F(GrenadesTest, AFragBlastHurtsLivingEnemiesInItsRadiusOncePerColliderAndNeverThePlayer) {
    // The radius bonus adds up from case to case: 3 m, then 4.5 m.
    struct Case {
        float addedRadiusBonus;
        bool farIsHit;
    };
    for (Case c : {Case{0, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.addedRadiusBonus);
        // Bonuses are summed, so the second case has 0.5 in total and the radius grows from 3 to 3
        // * 1.5 = 4.5.
        Bonus(PerkParameterTypeID::FragGrenadeExplosionRadius, c.addedRadiusBonus);
        Player& player = MakePlayer({1, 0, 0});
        TargetDummy& near = SpawnTarget({2, 0, 0});
        // The near face of its box is at 3.6 - 0.25 = 3.35 m: outside a 3 m blast and inside a 4.5
        // m one.
        TargetDummy& far = SpawnTarget({0, 0, 3.6f});
        TargetDummy& twice = SpawnTarget({-1.5f, 0, 0});
        // A second collider on the same figure: damage goes by collider, so one blast has to hurt
        // it twice.
        twice.Object().AddComponent<hf::SphereCollider>().SetRadius(0.3f);
        TargetDummy& dead = SpawnTarget({0, 0, -1}, 10);
        // Killed before its log is connected, so this blow is not recorded and the log has to stay
        // empty.
        dead.Health().ApplyDamage(10);
        TargetDummy& offMask = SpawnTarget({0, 0, 1});
        // It stands well inside the radius, so its layer alone keeps it out of the blast.
        offMask.Object().SetLayer(hf::layer::Default);
        // Sized once, because Log keeps references to the elements and growing the vector would
        // move them.
        std::vector<BlowLog> logs(5);
        Log(near, logs[0]);
        Log(far, logs[1]);
        Log(twice, logs[2]);
        Log(dead, logs[3]);
        Log(offMask, logs[4]);
        // Taken after the figures are placed and before the grenade exists, so an equal count
        // later means that grenade and blast are both gone.
        const size_t before = LooseObjects();
        const int damage = Grenades().FragGrenadeExplosionDamage();
        DropGrenade(GrenadeTypeID::FragGrenade, {0, 0, 0});
        // The blast is due around frame 43, so at 50 the damage is done and the explosion object
        // can still be found.
        Frames(50);
        hf::SceneObject* blast = _area.Objects().Root().Find("Explosion");
        ASSERT_NE(blast, nullptr);
        // The template fits a 3 m blast at scale 1, so 4.5 m must give 1.5.
        EXPECT_NEAR(blast->LossyScale().x, Grenades().FragGrenadeExplosionRadius() / 3, 1e-4)
            << "the blast looks as wide as it hurts";
        EXPECT_EQ(logs[0].Total(), damage);
        EXPECT_EQ(logs[1].Total(), c.farIsHit ? damage : 0);
        EXPECT_EQ(logs[2].Total(), 2 * damage);
        EXPECT_TRUE(logs[3].amounts.empty());
        EXPECT_TRUE(logs[4].amounts.empty());
        // The player stands one metre from the blast, well within reach, and must lose nothing.
        EXPECT_EQ(player.Health().Value(), 100);
        Frames(90);
        EXPECT_EQ(LooseObjects(), before) << "the blast removes itself";
        // The targets go before the logs they write to, which end with this pass of the loop.
        for (auto* t : {&near, &far, &twice, &dead, &offMask}) t->Object().Destroy();
        player.Object().Destroy();
        Frames(1);
    }
}

TEST_F(GrenadesTest, AcidPuddlesGrowTickOnWhoStandsInThemAndShrinkAway) {
    Bonus(PerkParameterTypeID::AcidGrenadePuddleLifetime, -0.25f);
    Bonus(PerkParameterTypeID::AcidGrenadeDamagePerTick, 1);
    const AcidPuddleParameters parameters = Grenades().GetPuddleParameters();
    ASSERT_NEAR(parameters.PuddleLifetime, 3, 1e-4);
    ASSERT_NEAR(parameters.TickDelay, 0.5, 1e-4);
    // The calculator gives the damage per tick as a float, while health takes whole points.
    const int damage = hf::RoundToInt(parameters.DamagePerTick);
    TargetDummy& stays = SpawnTarget({0.3f, 0, 0});
    TargetDummy& leaves = SpawnTarget({-0.3f, 0, 0.3f});
    TargetDummy& outside = SpawnTarget({3, 0, 0});
    BlowLog staysLog, leavesLog, outsideLog;
    Log(stays, staysLog);
    Log(leaves, leavesLog);
    Log(outside, outsideLog);

    // Two grenades on one spot make two puddles that tick on their own.
    DropGrenade(GrenadeTypeID::AcidGrenade, {0, 0, 0});
    DropGrenade(GrenadeTypeID::AcidGrenade, {0, 0, 0});
    int landed = 0;
    // Steps one frame at a time to stop on the landing frame, from which the frame counts below
    // run. The limit keeps a grenade that never lands from hanging the test.
    while (Puddles().empty() && landed < 120) {
        Frames(1);
        ++landed;
    }
    ASSERT_EQ(Puddles().size(), 2u);
    EXPECT_NEAR(Puddles()[0]->Object().Position().y, 0.05f, 1e-4);
    EXPECT_LT(Puddles()[0]->Object().LocalScale().x, 0.2f * parameters.PuddleSize) << "a puddle grows";
    // Growth takes 0.3 s (18 frames) and the tick delay 0.5 s (30), so the first tick is due at
    // about 48. This stops at 46, and the next 5 frames go past it.
    Frames(18 + 30 - 2);
    EXPECT_TRUE(staysLog.amounts.empty()) << "no harm while it grows, and the first tick waits a tick delay";
    Frames(5);
    // One tick from each of the two puddles.
    EXPECT_EQ(staysLog.amounts.size(), 2u);

    // Whoever walks out stops taking damage at once; time standing still stops everything.
    leaves.Object().SetPosition({8, 0, 0});
    Frames(2);
    const int leftWith = leavesLog.Total();
    Rt().SetTimeScale(0);
    size_t frozen = staysLog.amounts.size();
    // Longer than the 180 frames of life, so a puddle running on unscaled time would be gone by
    // now.
    Frames(200);
    EXPECT_EQ(staysLog.amounts.size(), frozen);
    EXPECT_EQ(Puddles().size(), 2u);
    Rt().SetTimeScale(1);

    // 0.3 s of growth, 3 s of life and 0.525 s of shrinking from the landing.
    Frames(140);
    EXPECT_EQ(Puddles().size(), 2u);
    Frames(50);
    EXPECT_TRUE(Puddles().empty());
    EXPECT_EQ(leavesLog.Total(), leftWith);
    EXPECT_TRUE(outsideLog.amounts.empty());
    ASSERT_FALSE(staysLog.amounts.empty());
    for (int amount : staysLog.amounts) EXPECT_EQ(amount, damage);
    // Three seconds hold six delays of 0.5 s, and the last tick may or may not fit in before the
    // end. Both puddles landed together, so they agree and 11 is not accepted.
    EXPECT_TRUE(staysLog.amounts.size() == 10 || staysLog.amounts.size() == 12)
        << "five or six ticks of each puddle, got " << staysLog.amounts.size();
    EXPECT_EQ(LooseObjects(), 3u) << "the splashes are gone as well";
}

TEST_F(GrenadesTest, APuddleDropsTheDeadAndTheGoneAndSparesWhoLeavesDuringATick) {
    // The remover's blow takes the other figure away in the middle of a tick; that one steps in last, so it
    // would be hurt after the remover.
    TargetDummy& remover = SpawnTarget<RemovingHealth>({0.3f, 0, 0});
    // Starts out of reach so that the others enter the puddle's list first.
    TargetDummy& removed = SpawnTarget({6, 0, 0});
    TargetDummy& dies = SpawnTarget({0, 0, 0.3f}, 1);
    TargetDummy& vanishes = SpawnTarget({0, 0, -0.3f});
    // The cast holds because SpawnTarget was asked for this very type of health.
    auto& removing = static_cast<RemovingHealth&>(remover.Health());
    removing.victim = removed.Object();
    int removedBlows = 0, diesBlows = 0;
    removed.Health().DamageRecieved().Connect([&](int) { ++removedBlows; });
    dies.Health().DamageRecieved().Connect([&](int) { ++diesBlows; });

    // Placed straight from its template, without a grenade, so that the test knows the frame on
    // which its life begins.
    hf::SceneObject& made = hf::Instantiate(_assets->LoadTemplate("Prefabs/Weapons/AcidPuddle"),
                                            {.parent = &_area.Objects().Root(), .position = hf::Vec3(0)});
    AcidPuddle& puddle = *made.GetComponent<AcidPuddle>();
    puddle.Init(Grenades().GetPuddleParameters());
    Frames(4);
    removed.Object().SetPosition({-0.3f, 0, 0});
    Frames(2);
    ASSERT_EQ(puddle.InRadius().size(), 4u);
    // The rest depends on this order: only a figure listed after the remover can vanish between
    // the start of a tick and its own turn.
    ASSERT_EQ(puddle.InRadius().back(), &removed.Health());
    vanishes.Object().Destroy();
    // Six frames have run already, so this brings the total to 49, just past the first tick at
    // about 48.
    Frames(18 + 31 - 6);
    EXPECT_EQ(removedBlows, 0) << "taken away by the blow before its own in the same tick";
    EXPECT_EQ(diesBlows, 1);
    Frames(60);
    EXPECT_EQ(diesBlows, 1) << "the dead take no more ticks";
    // Only the remover is left: one figure died, one vanished between ticks and one during a tick.
    EXPECT_EQ(puddle.InRadius().size(), 1u);
    EXPECT_GT(removing.Value(), 0);
    EXPECT_LT(removing.Value(), Huge);
}

TEST_F(GrenadesTest, BothGrenadesAtTheirFifthLevelFightOnThroughADeathAndAContinueAndLeaveNothingBehind) {
    // Takes whole perk chains through the service, before any player exists, so the launchers
    // start with their final parameters.
    for (PerkChainTypeID chain :
         {PerkChainTypeID::FragGrenade, PerkChainTypeID::AcidGrenade, PerkChainTypeID::ExplosionRadius})
        for (const PerkStaticData* perk : StaticData().ForPerkChain(chain).AllPerks())
            _level->LevelPerkService().AddPerk(*perk);
    std::vector<TargetDummy*> targets;
    std::vector<BlowLog> logs(6);
    for (int i = 0; i < 6; ++i) {
        // 1.047 radians is about 60 degrees, which spreads six targets evenly on a circle of 4 m.
        float angle = static_cast<float>(i) * 1.047f;
        targets.push_back(&SpawnTarget({4 * std::cos(angle), 0, 4 * std::sin(angle)}));
        Log(*targets.back(), logs[i]);
    }
    auto blows = [&] {
        size_t n = 0;
        for (auto& log : logs) n += log.amounts.size();
        return n;
    };
    Player& first = MakePlayer();
    EXPECT_EQ(first.AttackControl().GrenadeControl()->Launchers().size(), 2u);
    bool puddleSeen = false;
    // Made before any physics step, the launchers find nobody at first and wait out a cooldown.
    for (int i = 0; i < 60 * 20; ++i) {
        Frames(1);
        // Checked on every frame because a puddle may come and go between two coarser looks.
        puddleSeen |= !Puddles().empty();
    }
    EXPECT_TRUE(puddleSeen);
    EXPECT_GT(blows(), 6u);

    // The player falls: what is in flight or on the ground runs out, and no new grenade comes.
    first.Health().ApplyDamage(100000);
    // The first wait lets leftovers do their last damage, and the count is taken after it. Any
    // rise in the next six seconds would mean a new throw.
    Frames(60 * 8);
    size_t afterDeath = blows();
    Frames(60 * 6);
    EXPECT_EQ(blows(), afterDeath) << "a dead player throws nothing";

    // The continue: a new player has both launchers at once and throws again.
    first.Object().Destroy();
    Player& second = MakePlayer();
    EXPECT_EQ(second.AttackControl().GrenadeControl()->Launchers().size(), 2u);
    Frames(60 * 12);
    EXPECT_GT(blows(), afterDeath);

    second.DeactivatePlayer();
    Frames(60 * 8);
    for (TargetDummy* target : targets) target->Object().Destroy();
    // One more step after the targets are destroyed, so that they are out of the count as well.
    Frames(1);
    EXPECT_EQ(LooseObjects(), 0u) << "no grenade, blast or puddle is left";
}

}  // namespace
}  // namespace hive::test
