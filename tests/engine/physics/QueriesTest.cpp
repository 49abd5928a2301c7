#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace hf::test {
namespace {

class QueriesTest : public PhysicsTest {};

TEST_F(QueriesTest, RaysAndOverlapsSeeOnlyTheLayersOfTheirMask) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, layer::Ground);
    Body(Box("Enemy", {5, 0.5f, 0}, {1, 1, 1}, layer::Enemies), true);
    Box("Wall", {10, 0.5f, 0}, {1, 3, 3}, layer::Walls);
    Sphere("Magnet", {2, 0.5f, 0}, 0.5f, layer::Sensors, true);

    RaycastHit hit;
    ASSERT_TRUE(World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, LayerBit(layer::Walls), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Wall");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
    ASSERT_TRUE(
        World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, LayerBit(layer::Walls) | LayerBit(layer::Enemies), hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Enemy");
    EXPECT_FALSE(World().Raycast({0, 0.5f, 0}, {1, 0, 0}, 4, LayerBit(layer::Enemies), hit));
    // The surface test of the enemies: straight down onto the ground.
    ASSERT_TRUE(World().Raycast({0, 2, 3}, {0, -1, 0}, 3, LayerBit(layer::Ground), hit));
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);

    std::vector<std::string> names;
    for (auto& h : World().RaycastAll({0, 0.5f, 0}, {1, 0, 0}, 50, AllLayers))
        names.push_back(h.collider->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Magnet", "Enemy", "Wall"}));
    names.clear();
    for (auto& h : World().RaycastAll({0, 0.5f, 0}, {1, 0, 0}, 50, AllLayers, false))
        names.push_back(h.collider->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Wall"}));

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
        x = hit.point.x;
        return found;
    };
    struct Case {
        const char* shape;
        Vec3 scale;
        float face;
    };
    for (Case c :
         {Case{"box", {4, 1, 1}, -2}, Case{"sphere", {1, 3, 1}, -1.5f}, Case{"capsule", {2, 1, 1}, -2}}) {
        SCOPED_TRACE(c.shape);
        SceneObject& o = Object(c.shape, {0, 0, 0}, layer::Walls);
        o.SetLocalScale(c.scale);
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
        Rt().DestroyImmediate(o);
    }
}

TEST_F(QueriesTest, CollidersFollowTheirObjectsLayer) {
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1}, layer::Walls);
    RaycastHit hit;
    EXPECT_TRUE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Walls), hit));
    box.Object().SetLayer(layer::Ground);
    Step(2);
    EXPECT_FALSE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Walls), hit));
    EXPECT_TRUE(World().Raycast({-5, 0, 0}, {1, 0, 0}, 10, LayerBit(layer::Ground), hit));
}

}  // namespace
}  // namespace hf::test
