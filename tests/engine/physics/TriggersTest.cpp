#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"

namespace hf::test {
namespace {

using Lines = std::vector<std::string>;

/// A bullet that stops at its first contact, as the game's do without penetration.
struct StoppingBullet : Component {
    static std::string& First() {
        static std::string first;
        return first;
    }
    void OnTriggerEnter(Collider& other) override {
        if (First().empty()) First() = other.Object().Name();
        Object().Destroy();
    }
};

/// Components that override one contact hook each, or inherit one.
struct EntersOnly : Component {
    void OnTriggerEnter(Collider& other) override {
        ContactJournal::Lines().push_back("enter " + other.Object().Name());
    }
};
struct ExitsOnly : Component {
    void OnTriggerExit(Collider& other) override {
        ContactJournal::Lines().push_back("exit " + other.Object().Name());
    }
};
struct InheritedExits : ExitsOnly {};
struct HitsOnly : Component {
    void OnCollisionEnter(const Collision& c) override {
        ContactJournal::Lines().push_back("hit " + c.collider->Object().Name());
    }
};
struct PartingsOnly : Component {
    void OnCollisionExit(const Collision& c) override {
        ContactJournal::Lines().push_back("part " + c.collider->Object().Name());
    }
};

class TriggersTest : public PhysicsTest {
protected:
    SphereCollider& Bullet(float startX, float speed) {
        auto& bullet = Sphere("Bullet", {startX, 1, 0}, 0.05f, layer::Bullets, true);
        Body(bullet, false, false).SetVelocity({speed, 0, 0});
        return bullet;
    }
};

TEST_F(TriggersTest, AFortyMetreBulletNeverPassesAThinEnemyOrWall) {
    // 0.8 m a step: without sweeping, some of these starts would jump over the 0.4 m enemy or the wall.
    for (float start : {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        for (bool enemyFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "start " << start << (enemyFirst ? " enemy" : " wall"));
            auto& enemy = Box("Enemy", {enemyFirst ? 10.f : 30.f, 1, 0}, {0.4f, 2, 0.4f}, layer::Enemies);
            Body(enemy, true);
            auto& wall = Box("Wall", {enemyFirst ? 30.f : 10.f, 1, 0}, {0.05f, 3, 4}, layer::Walls);
            StoppingBullet::First().clear();
            auto& bullet = Bullet(start, 40).Object().AddComponent<StoppingBullet>();
            Ref<StoppingBullet> ref(bullet);
            Step(30);
            ASSERT_FALSE(ref) << "the bullet flew through";
            EXPECT_EQ(StoppingBullet::First(), enemyFirst ? "Enemy" : "Wall");
            Rt().DestroyImmediate(enemy.Object());
            Rt().DestroyImmediate(wall.Object());
        }
    }
}

TEST_F(TriggersTest, AFastTriggerReportsWhatItPassesNearestFirst) {
    // Enemy and wall lie within the bullet's first step; it passes both, and the wall was made first.
    Box("Wall", {10.6f, 1, 0}, {0.05f, 3, 4}, layer::Walls);
    Body(Box("Enemy", {10.3f, 1, 0}, {0.4f, 2, 0.4f}, layer::Enemies), true);
    Listen(Bullet(9.9f, 40));
    Step(6);
    EXPECT_EQ(Journal(),
              (Lines{"Bullet enter Enemy", "Bullet enter Wall", "Bullet exit Enemy", "Bullet exit Wall"}));
}

TEST_F(TriggersTest, AFastTriggerReportsEachSolidOfABodyWhereItFirstMetIt) {
    // In its first step the bullet starts inside the log and the crab's claw, passes the crab's shell and
    // ends in the wall. The shell counts although the claw of the same body was met at the start already,
    // and the log and the wall, met at two points of the step, count once, by the first.
    Box("Log", {10.3f, 1, 0}, {1, 2, 0.4f}, layer::Enemies);
    auto& crab = Object("Crab", {10.3f, 1, 0}, layer::Enemies);
    crab.AddComponent<Rigidbody>().SetKinematic(true);
    for (auto [name, x, size] : {std::tuple{"Claw", -0.4f, 0.2f}, std::tuple{"Shell", 0.f, 0.1f}}) {
        SceneObject& part = Object(name, {0, 0, 0}, layer::Enemies, &crab);
        part.SetLocalPosition({x, 0, 0});
        part.AddComponent<BoxCollider>().SetSize({size, size, size});
    }
    Box("Wall", {10.7f, 1, 0}, {0.05f, 3, 4}, layer::Walls);
    Listen(Bullet(9.9f, 40));
    Step(2);
    ASSERT_GE(Journal().size(), 4u);
    EXPECT_EQ(Lines(Journal().begin(), Journal().begin() + 4),
              (Lines{"Bullet enter Log", "Bullet enter Claw", "Bullet enter Shell", "Bullet enter Wall"}));
}

TEST_F(TriggersTest, TriggersKeepReportingWhileOtherCollidersComeAndGoAndChangeKind) {
    // The world moves its last collider into the slot of one that goes; a collider may turn into a trigger
    // and back. Each trigger reports as long as it is one, and only then.
    auto& visitor = Box("Visitor", {0, 0, 0}, {1, 1, 1}, layer::PlayerBody);
    Body(visitor, true);
    auto& first = Sphere("First", {0, 0, 0}, 1, layer::Sensors, true);
    auto& plain = Sphere("Plain", {0, 0, 0}, 1, layer::Sensors);
    Listen(plain);
    Listen(Sphere("Last", {0, 0, 0}, 1, layer::Sensors, true));
    Step(2);
    Rt().DestroyImmediate(first.Object());
    plain.SetTrigger(true);
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Last enter Visitor", "Plain enter Visitor"}));
    Journal().clear();
    plain.SetTrigger(false);
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Plain exit Visitor"}));
    visitor.Object().SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Plain exit Visitor", "Last exit Visitor"}));
}

TEST_F(TriggersTest, ATriggerReportsAnExitWhenItsVisitorIsDestroyed) {
    Listen(Sphere("Zone", {0, 0, 0}, 2, layer::Sensors, true));
    auto& visitor = Box("Visitor", {1, 0, 0}, {1, 1, 1}, layer::PlayerBody);
    Body(visitor, true);
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Zone enter Visitor"}));
    visitor.Object().Destroy();
    Step(3);
    EXPECT_EQ(Journal(), (Lines{"Zone enter Visitor", "Zone exit Visitor"}));
}

TEST_F(TriggersTest, ExitsComeBeforeEnters) {
    Listen(Sphere("A", {0, 0, 0}, 1, layer::Sensors, true));
    Listen(Sphere("B", {10, 0, 0}, 1, layer::Sensors, true));
    auto& visitor = Box("Visitor", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, layer::PlayerBody);
    Body(visitor, true);
    Step(2);
    visitor.Object().SetPosition({10, 0, 0});
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"A enter Visitor", "A exit Visitor", "B enter Visitor"}));
}

TEST_F(TriggersTest, SwitchingEitherSideOffEndsTheContactAtOnce) {
    enum Way { VisitorCollider, VisitorObject, TriggerCollider };
    for (Way way : {VisitorCollider, VisitorObject, TriggerCollider}) {
        SCOPED_TRACE(way);
        Journal().clear();
        auto& zone = Sphere("Zone", {0, 0, 0}, 2, layer::Sensors, true);
        Listen(zone);
        auto& visitor = Box("Visitor", {0, 0, 0}, {1, 1, 1}, layer::Enemies);
        Body(visitor, true);
        Step(2);
        if (way == VisitorCollider) visitor.SetEnabled(false);
        if (way == VisitorObject) visitor.Object().SetActive(false);
        if (way == TriggerCollider) zone.SetEnabled(false);
        // The exit comes before any further step.
        EXPECT_EQ(Journal(), (Lines{"Zone enter Visitor", "Zone exit Visitor"}));
        Step(2);
        EXPECT_EQ(Journal().size(), 2u);
        Rt().DestroyImmediate(zone.Object());
        Rt().DestroyImmediate(visitor.Object());
    }
}

TEST_F(TriggersTest, TheLayerMatrixDecidesWhichTriggersFire) {
    EXPECT_TRUE(World().LayersMeet(layer::Bullets, layer::Enemies));
    EXPECT_TRUE(World().LayersMeet(layer::Sensors, layer::Pickables));
    EXPECT_TRUE(World().LayersMeet(layer::PlayerBody, layer::Walls));
    EXPECT_FALSE(World().LayersMeet(layer::Enemies, layer::Enemies));
    EXPECT_FALSE(World().LayersMeet(layer::Enemies, layer::PlayerBody));
    EXPECT_FALSE(World().LayersMeet(layer::Bullets, layer::LowFences));
    EXPECT_FALSE(World().LayersMeet(layer::Bullets, layer::Sensors));

    Listen(Sphere("Sensor", {0, 0, 0}, 3, layer::Sensors, true));
    Listen(Sphere("Enemy", {1, 0, 0}, 0.5f, layer::Enemies, true));
    Box("Wall", {-1, 0, 0}, {0.2f, 2, 2}, layer::Walls);
    Body(Box("Other", {0, 0, 1}, {0.4f, 0.4f, 0.4f}, layer::Enemies), true);
    Step(2);
    // The sensor meets both enemies; the wall and the enemy-enemy pair are skipped.
    EXPECT_EQ(Journal(), (Lines{"Sensor enter Enemy", "Enemy enter Sensor", "Sensor enter Other"}));
}

TEST_F(TriggersTest, ASensorOnAChildAlsoTellsTheObjectThatHoldsTheBody) {
    auto& player = Box("Player", {0, 0, 0}, {0.5f, 1.8f, 0.5f}, layer::PlayerBody);
    Body(player, false, false);
    Listen(player);
    SceneObject& sensorObject = Object("Radius", {0, 0, 0}, layer::Sensors, &player.Object());
    auto& sensor = sensorObject.AddComponent<SphereCollider>();
    sensor.SetRadius(3);
    sensor.SetTrigger(true);
    Listen(sensor);
    Body(Box("Enemy", {2, 0, 0}, {0.5f, 1, 0.5f}, layer::Enemies), true);
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Radius enter Enemy", "Player enter Enemy"}));
    EXPECT_EQ(sensor.AttachedRigidbody(), player.Object().GetComponent<Rigidbody>());
}

TEST_F(TriggersTest, WhenItsBodyGoesASensorStaysWhereItWasAndAnotherBodyTakesItsOwn) {
    // The sensor rides on the player's body, the enemy's hull on the enemy's; both bodies go.
    auto& player = Box("Player", {0, 0, 0}, {0.5f, 1.8f, 0.5f}, layer::PlayerBody);
    Rigidbody& playerBody = Body(player, false, false);
    SceneObject& sensorObject = Object("Radius", {0, 0, 0}, layer::Sensors, &player.Object());
    auto& sensor = sensorObject.AddComponent<SphereCollider>();
    sensor.SetRadius(3);
    sensor.SetTrigger(true);
    Listen(sensor);
    auto& enemy = Box("Enemy", {6, 0, 0}, {0.5f, 1, 0.5f}, layer::Enemies);
    Rigidbody& enemyBody = Body(enemy, true);
    auto& other = Box("Other", {-6, 0, 0}, {0.5f, 1, 0.5f}, layer::Enemies);
    Body(other, true);
    Step(2);
    playerBody.Destroy();
    enemyBody.Destroy();
    Step(2);
    EXPECT_EQ(sensor.AttachedRigidbody(), nullptr);
    EXPECT_EQ(enemy.AttachedRigidbody(), nullptr);
    // The hull stands alone now; the other enemy's body comes to hold a second sensor.
    SceneObject& carried = Object("Carried", {0, 0, 0}, layer::Sensors, &other.Object());
    carried.SetLocalPosition({0, 0, 0});
    auto& second = carried.AddComponent<SphereCollider>();
    second.SetRadius(1);
    second.SetTrigger(true);
    Listen(second);
    enemy.Object().SetPosition({2, 0, 0});
    other.Object().SetPosition({2, 0, 1.2f});
    Step(2);
    // The sensor left behind now also meets the player's own box.
    std::sort(Journal().begin(), Journal().end());
    EXPECT_EQ(Journal(), (Lines{"Carried enter Enemy", "Radius enter Enemy", "Radius enter Other",
                                "Radius enter Player"}));
    EXPECT_EQ(second.AttachedRigidbody(), other.Object().GetComponent<Rigidbody>());
}

TEST_F(TriggersTest, ATriggerMeetsWhatAnOverlapOfItsShapeMeets) {
    // Visitors of every kind wander, jump and change layer about a still sensor; after each step the
    // sensor holds exactly those that an overlap of the same sphere finds on the layers it meets.
    constexpr float Radius = 2;
    Listen(Sphere("Sensor", {0, 0, 0}, Radius, layer::Sensors, true));
    const int layers[] = {layer::Default, layer::PlayerBody, layer::Enemies, layer::Walls, layer::Pickables};
    LayerMask meets = 0;
    for (int l : layers)
        if (World().LayersMeet(layer::Sensors, l)) meets |= LayerBit(l);
    Random random(7);
    std::vector<Collider*> visitors;
    for (int i = 0; i < 40; ++i) {
        std::string name = "V" + std::to_string(i);
        Vec3 at{random.Range(-6.f, 6.f), random.Range(-1.f, 1.f), random.Range(-6.f, 6.f)};
        int layer = layers[random.Range(0, 5)];
        bool trigger = i % 3 == 0;
        Collider* c =
            i % 2 ? static_cast<Collider*>(&Box(name, at, Vec3(random.Range(0.2f, 1.5f)), layer, trigger))
                  : &Sphere(name, at, random.Range(0.1f, 0.8f), layer, trigger);
        if (i % 5 == 1) Body(*c, true);
        visitors.push_back(c);
    }
    std::set<std::string> inside;
    for (int step = 0; step < 120; ++step) {
        for (Collider* c : visitors) {
            SceneObject& o = c->Object();
            float roll = random.Value();
            if (roll < 0.05f)
                o.SetPosition({random.Range(-6.f, 6.f), random.Range(-1.f, 1.f), random.Range(-6.f, 6.f)});
            else if (roll < 0.08f)
                o.SetLayer(layers[random.Range(0, 5)]);
            else if (roll < 0.6f)
                o.SetPosition(o.Position() + Vec3(random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)));
        }
        Journal().clear();
        Step(1, 0.02);
        for (const std::string& line : Journal()) {
            if (line.rfind("Sensor enter ", 0) == 0) inside.insert(line.substr(13));
            if (line.rfind("Sensor exit ", 0) == 0) inside.erase(line.substr(12));
        }
        std::set<std::string> overlap;
        for (Collider* c : World().OverlapSphere({0, 0, 0}, Radius, meets))
            overlap.insert(c->Object().Name());
        ASSERT_EQ(inside, overlap) << "step " << step;
    }
}

TEST_F(TriggersTest, ATriggerThatTakesAMeetingLayerIsSeenByTheTriggersMadeBeforeIt) {
    // Both triggers find the pair; the zone, made first, finds it first and hears of it first.
    Listen(Sphere("Zone", {0, 0, 0}, 2, layer::Sensors, true));
    auto& item = Sphere("Item", {1, 0, 0}, 0.5f, layer::Default, true);
    Listen(item);
    Step(2);
    EXPECT_TRUE(Journal().empty());
    item.Object().SetLayer(layer::Pickables);
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"Zone enter Item", "Item enter Zone"}));
}

TEST_F(TriggersTest, ATriggerMeetsABodysSolidsByTheirOwnLayers) {
    // The carrier's body holds its own box and a shield below it; a bullet meets the shield's layer only.
    auto& carrier = Box("Carrier", {0, 0, 0}, {1, 1, 1}, layer::PlayerBody);
    Body(carrier, true);
    SceneObject& shield = Object("Shield", {0, 0, 0}, layer::Enemies, &carrier.Object());
    shield.SetLocalPosition({0, 0, 1});
    shield.AddComponent<BoxCollider>().SetSize({1, 1, 0.2f});
    Listen(Sphere("Probe", {0, 0, 0.6f}, 0.8f, layer::Bullets, true));
    Listen(Sphere("Sensor", {0, 0, 0.6f}, 0.8f, layer::Sensors, true));
    Step(2);
    std::sort(Journal().begin(), Journal().end());
    EXPECT_EQ(Journal(), (Lines{"Probe enter Shield", "Sensor enter Carrier", "Sensor enter Shield"}));
}

TEST_F(TriggersTest, AColliderSwitchedOffEndsExactlyTheContactsItHas) {
    // Zones and visitors wander and a crate rests on a floor; between steps colliders of every kind are
    // switched off, several in a row, and on again. Each switch-off ends at once exactly the contacts that
    // the journal holds for that collider, however the contacts changed since the last one.
    Random random(11);
    std::vector<Collider*> all, visitors;
    for (int i = 0; i < 8; ++i) {
        Vec3 at{random.Range(-4.f, 4.f), 0.5f, random.Range(-4.f, 4.f)};
        all.push_back(&Sphere("Z" + std::to_string(i), at, 1.5f, layer::Sensors, true));
        Listen(*all.back());
    }
    for (int i = 0; i < 24; ++i) {
        Vec3 at{random.Range(-5.f, 5.f), 0.5f, random.Range(-5.f, 5.f)};
        auto& visitor = Box("V" + std::to_string(i), at, Vec3(0.5f), layer::Enemies);
        Body(visitor, true);
        all.push_back(&visitor);
        visitors.push_back(&visitor);
    }
    auto& floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer::Walls);
    auto& crate = Box("Crate", {0, 0.25f, 0}, Vec3(0.5f), layer::PlayerBody);
    Body(crate);
    Listen(crate);
    all.push_back(&floor);
    std::set<std::pair<std::string, std::string>> contacts;  // receiver, other
    auto apply = [&] {
        for (const std::string& line : Journal()) {
            std::istringstream words(line);
            std::string self, what, other;
            words >> self >> what >> other;
            if (what == "enter" || what == "hit") {
                EXPECT_TRUE(contacts.emplace(self, other).second) << line;
            } else {
                EXPECT_EQ(contacts.erase({self, other}), 1u) << line;
            }
        }
        Journal().clear();
    };
    int ended = 0;
    for (int step = 0; step < 150; ++step) {
        for (Collider* c : visitors)
            if (random.Value() < 0.5f)
                c->Object().SetPosition(c->Object().Position() +
                                        Vec3(random.Range(-0.6f, 0.6f), 0, random.Range(-0.6f, 0.6f)));
        crate.Object().SetPosition({random.Range(-3.f, 3.f), 0.25f, random.Range(-3.f, 3.f)});
        Step(1, 0.02);
        apply();
        for (int k = random.Range(0, 4); k > 0; --k) {
            Collider& c = *all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
            const std::string& name = c.Object().Name();
            SCOPED_TRACE(testing::Message() << "step " << step << " " << name);
            if (!c.Enabled()) {
                c.SetEnabled(true);
                EXPECT_TRUE(Journal().empty());  // what it meets comes at the next step
                continue;
            }
            std::multiset<std::string> expected;
            for (auto& [self, other] : contacts)
                if (self == name || other == name)
                    expected.insert(self + (self == "Crate" && other == "Floor" ? " part " : " exit ") +
                                    other);
            c.SetEnabled(false);
            ASSERT_EQ(std::multiset<std::string>(Journal().begin(), Journal().end()), expected);
            ended += static_cast<int>(expected.size());
            apply();
        }
    }
    EXPECT_GT(ended, 100);
}

TEST_F(TriggersTest, ABulletMeetsEveryRoundShapeThatItGrazes) {
    // A small bullet passes an enemy, standing still where it grazes it or flying by it in one step, just
    // inside and just outside touching distance, for spheres and capsules in every pose. It meets the enemy
    // exactly when its path comes within the two radii.
    constexpr float BulletRadius = 0.15f;
    struct Shape {
        const char* name;
        int kind;      // 0 sphere, 1 capsule on its own axis, 2 upright capsule on a tipped-over object
        int axis;      // capsules: the axis that it lies along in the world
        float reachZ;  // from the enemy's centre to its surface towards +z, as the bullet passes at y = 1
    };
    const Shape shapes[] = {{"sphere", 0, 1, 0.5f},
                            {"capsule y", 1, 1, 0.5f},
                            {"capsule x", 1, 0, 0.5f},
                            {"capsule z", 1, 2, 1.f},
                            {"tipped capsule", 2, 2, 1.f}};
    for (const Shape& shape : shapes)
        for (float speed : {0.f, 60.f})
            for (float gap : {-0.02f, 0.08f}) {
                SCOPED_TRACE(testing::Message() << shape.name << " speed " << speed << " gap " << gap);
                Journal().clear();
                SceneObject& enemy = Object("Enemy", {10, 1, 0}, layer::Enemies);
                if (shape.kind == 0) {
                    enemy.AddComponent<SphereCollider>().SetRadius(0.5f);
                } else {
                    auto& capsule = enemy.AddComponent<CapsuleCollider>();
                    capsule.SetRadius(0.5f);
                    capsule.SetHeight(2);
                    capsule.SetAxis(shape.kind == 1 ? shape.axis : 1);
                    if (shape.kind == 2) enemy.SetEulerAngles({90, 0, 0});
                }
                const float z = shape.reachZ + BulletRadius + gap;
                auto& bullet =
                    Sphere("Bullet", {speed > 0 ? 9.5f : 10.f, 1, z}, BulletRadius, layer::Bullets, true);
                Body(bullet, false, false).SetVelocity({speed, 0, 0});
                Listen(bullet);
                Step(speed > 0 ? 1 : 2);
                EXPECT_EQ(Journal(), gap < 0 ? Lines{"Bullet enter Enemy"} : Lines{});
                Rt().DestroyImmediate(enemy);
                Rt().DestroyImmediate(bullet.Object());
            }
}

TEST_F(TriggersTest, EachContactHookIsCalledAlsoWhereItIsTheOnlyOneOverridden) {
    auto& zone = Sphere("Zone", {0, 0, 0}, 2, layer::Sensors, true);
    zone.Object().AddComponent<EntersOnly>();
    zone.Object().AddComponent<ExitsOnly>();
    zone.Object().AddComponent<InheritedExits>();
    auto& visitor = Box("Visitor", {1, 0, 0}, {1, 1, 1}, layer::PlayerBody);
    Body(visitor, true);
    Step(2);
    visitor.Object().SetPosition({10, 0, 0});
    Step(2);
    EXPECT_EQ(Journal(), (Lines{"enter Visitor", "exit Visitor", "exit Visitor"}));
    Journal().clear();
    auto& floor = Box("Floor", {0, -0.5f, 20}, {10, 1, 10}, layer::Walls);
    auto& crate = Box("Crate", {0, 0.25f, 20}, Vec3(0.5f), layer::PlayerBody);
    Body(crate);
    crate.Object().AddComponent<HitsOnly>();
    crate.Object().AddComponent<PartingsOnly>();
    Step(3);
    floor.SetEnabled(false);
    EXPECT_EQ(Journal(), (Lines{"hit Floor", "part Floor"}));
}

}  // namespace
}  // namespace hf::test
