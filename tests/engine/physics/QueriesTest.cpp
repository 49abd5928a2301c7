/*
 * Builds small scenes and checks what rays and sphere overlaps report about them: which collider,
 * where, and in what order. The expected values follow from the geometry, such as a face lying
 * half a size before a centre. Several tests change a collider or its object, let a step or a sync
 * carry the change to the world, and query again. The last test has no expected positions: it
 * sends the same ray with two masks and requires equal answers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

namespace hf::test {
namespace {

class QueriesTest : public PhysicsTest {};

TEST_F(QueriesTest, AColliderGivenANewCentreIsFoundThereWhenItsObjectMoves) {
    // A standalone box, a trigger and a solid of a body: each moves its centre, then its object moves.
    enum Kind { Standalone, Trigger, Solid };
    for (Kind kind : {Standalone, Trigger, Solid}) {
        SCOPED_TRACE(kind);
        auto& box = Box("Crate", {0, 0, 0}, {1, 1, 1}, layer::Walls, kind == Trigger);
        // Kinematic, so gravity does not pull the crate away from the places looked up below.
        if (kind == Solid) Body(box, true);
        Step(2);
        box.SetCenter({5, 0, 0});
        Step(2);
        box.Object().SetPosition({0, 0, 10});
        Step(2);
        auto names = [&](Vec3 at) {
            std::vector<std::string> found;
            for (Collider* c : World().OverlapSphere(at, 0.2f, LayerBit(layer::Walls)))
                found.push_back(c->Object().Name());
            return found;
        };
        // The centre is relative to the object: 5 along x from an object at z 10 gives (5, 0, 10).
        // The two empty lookups catch a shape that ignores its centre and one left where it was
        // before the move.
        EXPECT_EQ(names({5, 0, 10}), (std::vector<std::string>{"Crate"}));
        EXPECT_TRUE(names({0, 0, 10}).empty());
        EXPECT_TRUE(names({5, 0, 0}).empty());
        // Gone before the next kind is built, or its leftover would answer as a second "Crate" at
        // the same spot.
        Rt().DestroyImmediate(box.Object());
    }
}

TEST_F(QueriesTest, RaysAndOverlapsSeeOnlyTheLayersOfTheirMask) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer::Ground);
    Body(Box("Enemy", {5, 0.5f, 0}, {1, 1, 1}, layer::Enemies), true);
    Box("Wall", {10, 0.5f, 0}, {1, 3, 3}, layer::Walls);
    Sphere("Magnet", {2, 0.5f, 0}, 0.5f, layer::Sensors, true);

    RaycastHit hit;
    // The enemy's face at x 4.5 is nearer but off the mask, so the ray goes on to the wall's face,
    // 10 - 0.5 = 9.5.
    ASSERT_TRUE(World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, LayerBit(layer::Walls), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Wall");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
    ASSERT_TRUE(
        World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, LayerBit(layer::Walls) | LayerBit(layer::Enemies), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Enemy");
    // A length of 4 ends short of the enemy's face at 4.5.
    EXPECT_FALSE(World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 4, LayerBit(layer::Enemies), hit));
    // The surface test of the enemies: straight down onto the ground.
    ASSERT_TRUE(World().Raycast({0, 2, 3}, {0, -1, 0}, 3, LayerBit(layer::Ground), hit));
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);

    std::vector<std::string> names;
    for (auto& h : World().RaycastAll({0, 0.5f, 0}, {1, 0, 0}, 50, AllLayers))
        names.push_back(h.collider->Object().Name());
    // Nearest first, whatever the order of creation: faces at 1.5, 4.5 and 9.5. The ground is
    // absent because the ray runs level, half a unit above its top.
    EXPECT_EQ(names, (std::vector<std::string>{"Magnet", "Enemy", "Wall"}));
    names.clear();
    // The last argument leaves out triggers, so the magnet drops from the list.
    for (auto& h : World().RaycastAll({0, 0.5f, 0}, {1, 0, 0}, 50, AllLayers, false))
        names.push_back(h.collider->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Wall"}));

    // The enemy ends at z 0.5 and the sphere's centre is at z 2, a gap of 1.5: a radius of 1.6
    // reaches it and 1.4 does not.
    auto enemies = World().OverlapSphere({5, 0.5f, 2}, 1.6f, LayerBit(layer::Enemies));
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->Object().Name(), "Enemy");
    EXPECT_TRUE(World().OverlapSphere({5, 0.5f, 2}, 1.4f, LayerBit(layer::Enemies)).empty());
    EXPECT_TRUE(World().OverlapSphere({5, 0.5f, 0}, 1, LayerBit(layer::Walls)).empty());
}

TEST_F(QueriesTest, ARayMeetsTheSolidOfABodyThatIsOnItsMaskAndPassesTheOthers) {
    // One body, two solids on different layers: the enemy's hull and a shield held in front of it.
    auto& hull = Box("Hull", {5, 0.5f, 0}, {1, 1, 1}, layer::Enemies);
    Body(hull, true);
    // A child without a Rigidbody of its own, so its box becomes a second solid of the hull's
    // body. Its face at x 3.4 lies before the hull's at 4.5, so asking for enemies alone must pass
    // through the shield and still find the hull.
    SceneObject& shield = Object("Shield", {3.5f, 0.5f, 0}, layer::Walls, &hull.Object());
    shield.AddComponent<BoxCollider>().SetSize({0.2f, 1, 1});
    Step();
    struct Case {
        LayerMask mask;
        const char* hit;
    };
    for (Case c : {Case{LayerBit(layer::Walls), "Shield"}, Case{LayerBit(layer::Enemies), "Hull"},
                   Case{LayerBit(layer::Walls) | LayerBit(layer::Enemies), "Shield"},
                   Case{LayerBit(layer::Ground), nullptr}}) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        bool found = World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, c.mask, hit);
        // A null name in a case means that the ray must find nothing.
        ASSERT_EQ(found, c.hit != nullptr);
        if (c.hit) {
            EXPECT_EQ(hit.collider->Object().Name(), c.hit);
        }
    }
}

TEST_F(QueriesTest, CollidersFollowTheirObjectsScale) {
    auto ray = [&](float& x) {
        RaycastHit hit;
        bool found = World().Raycast({-10, 0, 0}, {1, 0, 0}, 20, AllLayers, hit);
        // Written on a miss too, so callers check the returned flag before they use x.
        x = hit.point.x;
        return found;
    };
    struct Case {
        const char* shape;
        Vec3 scale;
        float face;
    };
    // The default box is 1 wide, so a scale of 4 puts its face at -2. The sphere takes the largest
    // of the three scales: 0.5 * 3 = 1.5, though the ray runs along x, where the scale is 1. The
    // capsule lies along x with a half length of 1, doubled to 2.
    for (Case c :
         {Case{"box", {4, 1, 1}, -2}, Case{"sphere", {1, 3, 1}, -1.5f}, Case{"capsule", {2, 1, 1}, -2}}) {
        SCOPED_TRACE(c.shape);
        SceneObject& o = Object(c.shape, {0, 0, 0}, layer::Walls);
        o.SetLocalScale(c.scale);
        // Compared as a std::string because == on two char pointers would compare addresses.
        if (c.shape == std::string("box")) o.AddComponent<BoxCollider>();
        if (c.shape == std::string("sphere")) o.AddComponent<SphereCollider>();
        if (c.shape == std::string("capsule"))
            o.AddComponent<CapsuleCollider>().SetAxis(0);  // 2 long, 1 wide
        float x = 0;
        ASSERT_TRUE(ray(x));
        EXPECT_NEAR(x, c.face, 1e-3f);
        // A new scale counts from the next step (or a sync).
        o.SetLocalScale(c.scale * 0.5f);
        World().SyncTransforms();
        ASSERT_TRUE(ray(x));
        EXPECT_NEAR(x, c.face * 0.5f, 1e-3f);
        // A box left here at half scale would have its face at -1 and stop the ray before the
        // halved sphere's face at -0.75.
        Rt().DestroyImmediate(o);
    }
}

TEST_F(QueriesTest, CollidersFollowTheirObjectsLayer) {
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1}, layer::Walls);
    RaycastHit hit;
    EXPECT_TRUE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Walls), hit));
    box.Object().SetLayer(layer::Ground);
    Step(2);
    // Both masks are asked: a collider added to the new layer but kept on the old one would pass
    // the second check alone.
    EXPECT_FALSE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Walls), hit));
    EXPECT_TRUE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Ground), hit));
}

// Rays on the ground layer test its few colliders straight, past the bodies and bullets of the world.
// Whatever happens to those colliders, a ray must find what the whole world's search finds: a body far
// away with a solid on another layer of the mask sends the same ray through that search.
TEST_F(QueriesTest, GroundRaysFindWhatTheWholeWorldsSearchFinds) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, layer::Ground);
    // A raised patch, turned; its rounded edges dip below the ground's top.
    auto& patch = Box("Patch", {2, 0.01f, 1}, {3, 0.1f, 2}, layer::Ground);
    patch.Object().SetTag("Dark");
    patch.Object().SetRotation(glm::angleAxis(glm::radians(31.f), Vec3(0, 1, 0)));
    // Flush with the ground's top: equally near, one dark and one not.
    auto& flush = Box("Flush", {-3, -0.5f, -2}, {2, 1, 2}, layer::Ground);
    flush.Object().SetTag("Dark");
    Box("FlushTwin", {-3, -0.5f, -1.5f}, {2, 1, 2}, layer::Ground);
    auto& sensor = Sphere("Sensor", {4, 0.2f, -3}, 0.6f, layer::Ground, true);
    sensor.Object().SetTag("Dark");
    // The wall and the crate are dark but start off the ground layer, so rays on that layer must
    // not count them until the changes below move them there.
    auto& wall = Box("Wall", {-4, 0.5f, 3}, {1, 1, 1}, layer::Walls);
    wall.Object().SetTag("Dark");
    auto& crate = Box("Crate", {0, 0.5f, -4}, {1, 1, 1}, layer::Walls);
    crate.Object().SetTag("Dark");
    Body(crate, true);
    // Its layer widens the mask, while its place at (80, 80) keeps it out of reach of rays that
    // stay within about 6 of the origin.
    Body(Box("Far", {80, 0, 80}, {1, 1, 1}, layer::Enemies), true);
    Step();

    const LayerMask ground = LayerBit(layer::Ground);
    const LayerMask whole = ground | LayerBit(layer::Enemies);
    // The count comes back through a reference because ASSERT macros return without a value, which
    // a lambda returning a number could not do.
    auto compare = [&](const char* stage, int& dark) {
        SCOPED_TRACE(stage);
        int hits = 0;
        dark = 0;
        // Both strides are exact in binary, so the sums gather no rounding: 193 by 49 rays, each
        // falling from y 2 to y -1.
        for (float x = -6; x <= 6; x += 0.0625f)
            for (float z = -6; z <= 6; z += 0.25f) {
                // The small slant moves a row by up to 0.06 in z, so its rays do not all share one
                // line along a box's edge.
                Vec3 origin(x, 2, z + x * 0.01f);
                RaycastHit direct, searched;
                bool a = World().Raycast(origin, {0, -1, 0}, 3, ground, direct);
                bool b = World().Raycast(origin, {0, -1, 0}, 3, whole, searched);
                ASSERT_EQ(a, b) << x << " " << z;
                // Only the nearest hit's tag counts, and b is tested first because a miss gives no
                // collider to ask.
                bool tagged = b && searched.collider->Object().CompareTag("Dark");
                ASSERT_EQ(World().RaycastHitsTag(origin, {0, -1, 0}, 3, ground, "Dark"), tagged)
                    << x << " " << z;
                if (!a) continue;
                ++hits;
                dark += tagged;
                ASSERT_EQ(direct.collider, searched.collider) << x << " " << z;
                // Compared exactly, without a tolerance: both routes must arrive at the same
                // numbers, not merely close ones.
                ASSERT_EQ(direct.distance, searched.distance);
                ASSERT_EQ(direct.normal, searched.normal);
            }
        EXPECT_GT(hits, 0);
    };
    int dark = 0;
    compare("as built", dark);
    // Without a dark hit, the tag comparison would only ever have compared false with false.
    EXPECT_GT(dark, 0);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, each made on top of those before it, so their order matters: the crate
    // loses its body only after its solid has joined the ground layer.
    std::vector<Change> changes = {
        {"patch moved",
         [&] {
             patch.Object().SetPosition({-1, 0.02f, 2});
         }},
        {"wall moved onto the ground layer", [&] { wall.Object().SetLayer(layer::Ground); }},
        {"crate's solid moved onto the ground layer", [&] { crate.Object().SetLayer(layer::Ground); }},
        {"crate's body gone", [&] { crate.Object().GetComponent<Rigidbody>()->Destroy(); }},
        {"patch switched off", [&] { patch.Object().SetActive(false); }},
        {"flush box destroyed", [&] { flush.Object().Destroy(); }},
        {"sensor destroyed", [&] { sensor.Object().Destroy(); }},
    };
    for (auto& change : changes) {
        change.apply();
        // The step comes before the rays so that the change has reached the world when they are
        // compared.
        Step();
        compare(change.what, dark);
    }
    // The crate stands on the ground layer now, and it is dark.
    EXPECT_TRUE(World().RaycastHitsTag({0, 3, -4}, {0, -1, 0}, 3, ground, "Dark"));
    // With the dark flush box destroyed, its untagged twin and the ground remain under this ray,
    // so a leftover of the old box would show here.
    EXPECT_FALSE(World().RaycastHitsTag({-3, 2, -2}, {0, -1, 0}, 3, ground, "Dark"));
}

}  // namespace
}  // namespace hf::test
