#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/weapons/AttackRadiusObserver.h"

namespace hive::test {
namespace {

class AttackControlTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        BuildLevel();
    }
};

TEST_F(AttackControlTest, TheNearestEnemyWinsUnlessABossStandsInTheSphereWithNothingClose) {
    // The rifle's radius is 7 and the priority radius 0.35 of it: 2.45 of flat distance, enemy radius off.
    struct Spawn {
        float x;
        bool boss;
        float width;
    };
    struct Case {
        const char* what;
        std::vector<Spawn> enemies;
        int chosen;  // index into `enemies`, -1 for none
    } cases[] = {
        {"the nearer of two", {{5, false, 0.5f}, {3, false, 0.5f}}, 1},
        {"a boss at the far edge while nobody is close", {{3, false, 0.5f}, {6.8f, true, 0.5f}}, 1},
        {"a close enemy keeps the boss from being chosen", {{2.6f, false, 0.5f}, {6.8f, true, 0.5f}}, 0},
        {"a boss whose centre lies outside the radius still counts", {{7.3f, true, 1.0f}}, 0},
        {"a normal enemy there is never chosen", {{7.3f, false, 1.0f}}, -1},
        {"an enemy outside the sphere is no candidate", {{9, false, 0.5f}}, -1},
    };
    Arm(false);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TargetDummy*> spawned;
        for (auto& e : c.enemies) spawned.push_back(&SpawnEnemy({e.x, 0, 0}, 100, e.boss, e.width));
        Step(2);
        IEnemy* found = _control->FindNearestTarget(7, _control->Object().Position());
        EXPECT_EQ(found,
                  c.chosen < 0 ? nullptr : static_cast<IEnemy*>(spawned[static_cast<size_t>(c.chosen)]));
        for (auto* e : spawned) e->Object().Destroy();
        Step(2);
        EXPECT_TRUE(_control->EnemiesInRadius().empty());
    }
}

TEST_F(AttackControlTest, TheCandidatesFollowTheSphereTheRegistryAndDeath) {
    Arm(false);
    TargetDummy& a = SpawnEnemy({2, 0, 0});
    TargetDummy& b = SpawnEnemy({0, 0, 4});
    TargetDummy& far = SpawnEnemy({0, 0, 20});
    Step(2);
    EXPECT_EQ(_control->EnemiesInRadius().size(), 2u);
    // Out of the sphere and back again.
    a.Object().SetPosition({12, 0, 0});
    Step(2);
    EXPECT_EQ(_control->EnemiesInRadius().size(), 1u);
    a.Object().SetPosition({2, 0, 0});
    Step(2);
    EXPECT_EQ(_control->EnemiesInRadius().size(), 2u);
    // Destroyed outside the sphere: nothing changes.
    far.Object().Destroy();
    Step();
    EXPECT_EQ(_control->EnemiesInRadius().size(), 2u);
    // Dead but still registered: it stays until a search drops it.
    a.Health().ApplyDamage(100);
    EXPECT_EQ(_control->EnemiesInRadius().size(), 2u);
    EXPECT_EQ(_control->FindNearestTarget(7, {0, 0, 0}), &b);
    EXPECT_EQ(_control->EnemiesInRadius().size(), 1u);
    // Removed from the registry: gone at once.
    _enemies.RemoveEnemy(b);
    EXPECT_TRUE(_control->EnemiesInRadius().empty());
    EXPECT_EQ(_control->FindNearestTarget(7, {0, 0, 0}), nullptr);
    // A dead enemy that enters is not taken in.
    TargetDummy& dead = SpawnEnemy({20, 0, 0});
    dead.Health().ApplyDamage(100);
    dead.Object().SetPosition({1, 0, 1});
    Step(2);
    EXPECT_TRUE(_control->EnemiesInRadius().empty());
}

TEST_F(AttackControlTest, TheAimTurnsAboutTheVerticalOnlyAndClearsWhenTheSphereEmpties) {
    Arm();
    TargetDummy& up = SpawnEnemy({3, 2.5f, 3});  // on a ramp above the player
    Step(2);
    _control->FindNearestTarget(7, {0, 0, 0});
    ASSERT_EQ(_control->Target(), &up);
    hf::Vec3 forward = _control->Aim()->Forward();
    EXPECT_NEAR(forward.y, 0, 1e-5f);
    EXPECT_NEAR(glm::length(forward - glm::normalize(hf::Vec3(1, 0, 1))), 0, 1e-4f);
    // No enemy in the sphere: the search finds none and keeps the target until the next frame clears it.
    up.Object().SetPosition({30, 0, 0});
    _control->DeActivate();
    Step(2);
    EXPECT_EQ(_control->FindNearestTarget(7, {0, 0, 0}), nullptr);
    EXPECT_EQ(_control->Target(), &up);
    _control->Activate();
    Step();
    EXPECT_EQ(_control->Target(), nullptr);
}

TEST_F(AttackControlTest, EquippingSizesTheSphereAndTheRingAndWorksOnce) {
    std::vector<Weapon*> equipped;
    _control->WeaponEquipped().Connect([&](Weapon& w) { equipped.push_back(&w); });
    Weapon& weapon = Arm();
    EXPECT_EQ(equipped, std::vector<Weapon*>{&weapon});
    EXPECT_FLOAT_EQ(_control->AttackRadius(), 7);
    hf::SceneObject* ring = _control->Object().Find("AttackRadius/Ring");
    EXPECT_EQ(ring->LocalScale(), hf::Vec3(14));
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_EQ(weapon.Object().Parent()->Name(), "WeaponSlot");
    EXPECT_EQ(weapon.BulletsInMagazine(), 30);
    try {
        _control->EquipWeapon(StaticData().ForWeapon(WeaponTypeID::Ak47));
        ADD_FAILURE() << "a second weapon was made";
    } catch (const hf::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "_weapon already created");
    }
    EXPECT_EQ(_control->Weapon(), &weapon);
    EXPECT_EQ(Root().GetComponentsInChildren<Weapon>().size(), 1u);
}

TEST_F(AttackControlTest, RegistryQueriesMeasureFlatDistancesAndSkipTheDead) {
    TargetDummy& near = SpawnEnemy({1, 5, 0});      // height does not count
    TargetDummy& edge = SpawnEnemy({0, 0, 15.2f});  // 15.2 less its radius: inside 15
    SpawnEnemy({0, 0, 15.3f});
    TargetDummy& dead = SpawnEnemy({2, 0, 0});
    dead.Health().ApplyDamage(100);
    EXPECT_EQ(_control->GetEnemiesInRadius(15, {0, 0, 0}), (std::vector<IEnemy*>{&near, &edge}));
    EXPECT_EQ(_control->GetRandomEnemyInRadius(), nullptr);
    Arm(false);
    Step(2);
    // Candidates alone, measured from the control without the enemy radius.
    EXPECT_EQ(_control->GetEnemiesInRadius(1.0f), std::vector<IEnemy*>{&near});
    EXPECT_EQ(_control->GetRandomEnemyInRadius(), &near);
}

}  // namespace
}  // namespace hive::test
