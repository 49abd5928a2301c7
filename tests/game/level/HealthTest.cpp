/*
 * Checks how health changes its value and maximum, which notifications it sends in what order, and
 * how a death control turns damage into a single death. Health raises its signals on each change;
 * the death control listens to the health it was built on, and a character passes the control's
 * death on to its own handler. The tests bring a figure to a known state first and connect their
 * recorder afterwards, so set-up does not appear among the events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/characters/Health.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

using Events = std::vector<std::string>;

/// Health that cannot be hurt, as an undead player's, and counts the damage that reaches it.
class UndeadHealth : public Health {
public:
    // Saying no here blocks nothing by itself: ApplyDamage below still lowers the value, so it is
    // up to the caller to ask first.
    bool CanDamage() const override { return false; }
    void ApplyDamage(int damage) override {
        ++applied;
        Health::ApplyDamage(damage);
    }
    // Counts the blow that MakeHealth deals during set-up too, so a test has to reset it.
    int applied = 0;
};

/// A figure that counts its deaths.
class CountingCharacter : public Character {
public:
    void OnDeath() override { ++deaths; }
    int deaths = 0;
};

class HealthTest : public hf::test::RuntimeTest {
protected:
    // Init fills the health up and the difference is dealt as damage: (10, 4) means a blow of 6.
    // At value == maxValue no blow is dealt at all, not even one of zero.
    template <class T = Health>
    T& MakeHealth(int maxValue, int value) {
        auto& health = Rt().CreateObject("Figure").AddComponent<T>();
        health.Init(maxValue);
        if (value < maxValue) health.ApplyDamage(maxValue - value);
        return health;
    }
    /// Writes every notification of `health` to `_events`, with its amount where it has one.
    void Record(Health& health) {
        // All signals write to one list, so their order relative to each other can be checked and
        // not just their number.
        health.Initialized().Connect([this] { _events.push_back("Initialized"); });
        health.Damaged().Connect([this] { _events.push_back("Damaged"); });
        health.DamageRecieved().Connect(
            [this](int d) { _events.push_back("DamageRecieved " + std::to_string(d)); });
        health.Healed().Connect([this] { _events.push_back("Healed"); });
        health.MaxHealthAdded().Connect(
            [this](int n) { _events.push_back("MaxHealthAdded " + std::to_string(n)); });
        health.MaxHealthRemoved().Connect(
            [this](int n) { _events.push_back("MaxHealthRemoved " + std::to_string(n)); });
    }
    Events _events;
};

TEST_F(HealthTest, ChangesClampAndReportInOrder) {
    struct Case {
        const char* name;
        int max, value;
        std::function<void(Health&)> act;
        int expectedValue, expectedMax;
        Events events;
    };
    // The amount reported is the amount asked for: 15 points against 4 left give 0 and
    // "DamageRecieved 15". Raising the maximum heals by the same amount, so 3/5 becomes 5/7.
    // Lowering it leaves the value alone, so 7/7 becomes 7/5.
    const Case cases[] = {
        {"damage beyond the value",
         10,
         4,
         [](Health& h) { h.ApplyDamage(15); },
         0,
         10,
         {"Damaged", "DamageRecieved 15"}},
        {"zero damage", 10, 10, [](Health& h) { h.ApplyDamage(0); }, 10, 10, {"Damaged", "DamageRecieved 0"}},
        {"damage to the dead",
         10,
         0,
         [](Health& h) { h.ApplyDamage(3); },
         0,
         10,
         {"Damaged", "DamageRecieved 3"}},
        {"heal past the maximum", 10, 5, [](Health& h) { h.Heal(7); }, 10, 10, {"Healed"}},
        {"heal when full", 10, 10, [](Health& h) { h.Heal(3); }, 10, 10, {"Healed"}},
        {"add to the maximum",
         5,
         3,
         [](Health& h) { h.AddMaxHealth(2); },
         5,
         7,
         {"Healed", "MaxHealthAdded 2", "Healed"}},
        {"remove from the maximum",
         7,
         7,
         [](Health& h) { h.RemoveMaxHealth(2); },
         7,
         5,
         {"MaxHealthRemoved 2", "Damaged"}},
        {"init again", 5, 1, [](Health& h) { h.Init(8); }, 8, 8, {"Initialized"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new figure for each case; those of earlier cases stay connected but are not touched
        // again, so they add no events.
        Health& health = MakeHealth(c.max, c.value);
        _events.clear();
        Record(health);
        c.act(health);
        EXPECT_EQ(health.Value(), c.expectedValue);
        EXPECT_EQ(health.MaxValue(), c.expectedMax);
        EXPECT_EQ(_events, c.events);
    }
}

TEST_F(HealthTest, RefusedChangesLeaveEverythingAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Health&)> act;
        std::string message;
    };
    const Case cases[] = {
        {"negative damage", [](Health& h) { h.ApplyDamage(-1); }, "damage: was -1"},
        {"negative heal", [](Health& h) { h.Heal(-2); }, "heal: was -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Health& health = MakeHealth(7, 4);
        _events.clear();
        Record(health);
        try {
            c.act(health);
            ADD_FAILURE() << "no error";
        } catch (const hf::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(health.Value(), 4);
        EXPECT_EQ(health.MaxValue(), 7);
        // An empty list shows that the amount is refused before anything is changed or announced.
        EXPECT_TRUE(_events.empty());
    }
    Health& health = MakeHealth(7, 7);
    Record(health);
    _events.clear();
    try {
        // One more than the maximum. Removing all 7 is allowed, as the next test does.
        health.RemoveMaxHealth(8);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "cant remove 8 from max value (7)");
    }
    EXPECT_EQ(health.MaxValue(), 7);
    EXPECT_TRUE(_events.empty());
}

TEST_F(HealthTest, PercentAboveAndAtTheEdges) {
    Health& over = MakeHealth(7, 7);
    over.RemoveMaxHealth(2);
    // 7 points over a maximum of 5 give 1.4: the share is not capped at 1.
    EXPECT_FLOAT_EQ(over.Percent(), 1.4f);
    EXPECT_TRUE(over.IsAlive());
    // A maximum of zero divides nothing: no points is dead, points left is alive.
    Health& empty = MakeHealth(0, 0);
    EXPECT_EQ(empty.Percent(), 0.f);
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_FALSE(empty.CanDamage());
    Health& bare = MakeHealth(7, 7);
    bare.RemoveMaxHealth(7);
    // With a maximum of 0 and points left the share is a flat 1, where a plain division would give
    // infinity.
    EXPECT_EQ(bare.Percent(), 1.f);
    EXPECT_TRUE(bare.IsAlive());
    EXPECT_EQ(bare.Transform(), &bare.Object());
}

TEST_F(HealthTest, DeathComesOnceOnTheFirstDamageThatFindsZero) {
    Health& health = MakeHealth(10, 10);
    CharacterDeathControl death(health);
    int dies = 0;
    death.Die().Connect([&] { ++dies; });
    // A blow of zero on full health also reaches the death control, which must look at the value
    // that is left and not at the mere fact of damage.
    health.ApplyDamage(0);
    health.RemoveMaxHealth(2);  // 10/8: still alive
    EXPECT_EQ(dies, 0);
    // 12 against 10 points brings the value to 0 and the death. The blow after it finds 0 again
    // and must not report a second one.
    health.ApplyDamage(12);
    health.ApplyDamage(1);
    EXPECT_EQ(dies, 1);
    EXPECT_TRUE(death.IsDead());
    // Healing does not make it alive for the death control again.
    health.Heal(5);
    health.ApplyDamage(5);
    EXPECT_EQ(dies, 1);
}

TEST_F(HealthTest, KillDealsWhatIsLeftEvenToTheUndeadAndOnlyOnce) {
    auto& health = MakeHealth<UndeadHealth>(10, 3);
    CharacterDeathControl death(health);
    int dies = 0;
    death.Die().Connect([&] { ++dies; });
    Record(health);
    _events.clear();
    // MakeHealth has already dealt 10 - 3 = 7 in one blow, which must not count here.
    health.applied = 0;
    death.Kill();
    EXPECT_EQ(health.Value(), 0);
    EXPECT_EQ(health.applied, 1);
    EXPECT_EQ(dies, 1);
    // Nothing is left to take, so the second call deals 0. Health still announces that blow, but
    // no second death follows.
    death.Kill();
    EXPECT_EQ(dies, 1);
    EXPECT_EQ(_events, (Events{"Damaged", "DamageRecieved 3", "Damaged", "DamageRecieved 0"}));
}

TEST_F(HealthTest, ACharacterDiesThroughItsDeathControl) {
    hf::SceneObject& figure = Rt().CreateObject("Figure");
    auto& health = figure.AddComponent<Health>();
    auto& character = figure.AddComponent<CountingCharacter>();
    // The control does not exist until Init, and asking for it earlier throws instead of handing
    // out something empty.
    EXPECT_THROW(character.DeathControl(), hf::InvalidOperationError);
    // Sets the health reference through the description, as a template does.
    hf::Fields fields;
    character.Describe(fields);
    *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &health;
    health.Init(5);
    character.Init();
    // Dropping and renewing the subscription must leave exactly one handler: none would give 0
    // deaths below, a doubled one 2.
    character.UnSubscribe();
    character.Subscribe();
    character.Subscribe();  // a second call adds nothing
    health.ApplyDamage(5);
    EXPECT_EQ(character.deaths, 1);
    EXPECT_TRUE(character.DeathControl().IsDead());

    // A second set-up moves the handler to the new control.
    health.Init(5);
    character.Init();
    character.DeathControl().Kill();
    EXPECT_EQ(character.deaths, 2);

    health.Init(5);
    character.Init();
    // The new control still dies, but with the character unsubscribed OnDeath is not called and
    // the count stays at 2.
    character.UnSubscribe();
    character.DeathControl().Kill();
    EXPECT_TRUE(character.DeathControl().IsDead());
    EXPECT_EQ(character.deaths, 2);
}

}  // namespace
}  // namespace hive::test
