/*
 * Runs navigation agents through small levels built from box colliders, frame by frame, and checks
 * where they end up. The tests lay out ground, walls or a door, bake the mesh, and only then
 * create agents or cast rays along it. Obstacles may be switched or added after the bake, and
 * paths must follow them. Walls put up through AddWall() are also kept in a list, so that
 * positions can be checked against them without asking the navigation code.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "support/RuntimeFixture.h"

namespace hf::test {
namespace {

struct Wall {
    Vec3 center, size;
    // Looks from above only: y plays no part. The point must lie deeper than `margin` inside both
    // extents. For a wall 0.5 thick at z = -5 and a margin of 0.05 that means |z + 5| < 0.2, so an
    // agent that merely grazes the face does not count.
    bool Contains(Vec3 p, float margin) const {
        Vec3 d = glm::abs(p - center) - size * 0.5f;
        return d.x < -margin && d.z < -margin;
    }
};

class NavigationTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        _nav = &AddNavigation(Rt());
    }
    void Block(Vec3 center, Vec3 size, int layer) {
        SceneObject& o = Rt().CreateObject("Block");
        o.SetLayer(layer);
        o.SetPosition(center);
        o.AddComponent<BoxCollider>().SetSize(size);
    }
    // The box is 1 high and centred at y = -0.5, so its top is at y = 0, where the tests place
    // agents; size.y is not used.
    void Ground(Vec3 size) { Block({0, -0.5f, 0}, {size.x, 1, size.z}, layer::Ground); }
    void AddWall(Vec3 center, Vec3 size) {
        Block(center, size, layer::Walls);
        _walls.push_back({center, size});
    }
    NavMeshAgent& Agent(Vec3 position, float speed = 5) {
        SceneObject& o = Rt().CreateObject("Agent");
        o.SetPosition(position);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.SetSpeed(speed);
        agent.SetRadius(0.3f);
        agent.SetAcceleration(20);
        return agent;
    }
    /// A corridor 20 long along x, 4 wide, with a door across it at x = 0: a wall that its obstacle cuts
    /// out of the way while it is on.
    NavMeshObstacle& Corridor() {
        Ground({20, 1, 4});
        // The door spans x from -0.25 to 0.25 and the full width of 4, so there is no way round
        // it. It does not go through AddWall(), so InsideAWall() knows nothing of it.
        SceneObject& door = Rt().CreateObject("Door");
        door.SetLayer(layer::Walls);
        door.SetPosition({0, 1, 0});
        door.AddComponent<BoxCollider>().SetSize({0.5f, 2, 4});
        auto& obstacle = door.AddComponent<NavMeshObstacle>();
        obstacle.SetSize({0.5f, 2, 4});
        return obstacle;
    }
    bool InsideAWall(Vec3 p) const {
        for (auto& w : _walls)
            if (w.Contains(p, 0.05f)) return true;
        return false;
    }

    Navigation* _nav = nullptr;
    std::vector<Wall> _walls;
};

TEST_F(NavigationTest, FarAgentsRoundEveryCornerOfAWindingLevel) {
    Ground({20, 1, 20});
    // Three walls with their gaps on alternate sides: the way zigzags four times across the level.
    AddWall({-2.5f, 1, -5}, {15, 2, 0.5f});
    // The first and third walls leave x from 5 to 10 open, this one x from -10 to -5.
    AddWall({2.5f, 1, 0}, {15, 2, 0.5f});
    AddWall({-2.5f, 1, 5}, {15, 2, 0.5f});
    ASSERT_TRUE(_nav->Bake());
    const Vec3 goal{0, 0, 8.5f};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 24; ++i)
        agents.push_back(&Agent({-8.f + (i % 12) * 1.4f, 0, -9.f + (i / 12) * 1.2f}));
    for (int frame = 0; frame < 60 * 25; ++frame) {
        // As the enemies' followers do: the destination again every frame.
        for (auto* a : agents) a->SetDestination(goal);
        Step();
        for (auto* a : agents) ASSERT_FALSE(InsideAWall(a->Object().Position())) << "frame " << frame;
    }
    for (auto* a : agents) {
        // Twenty-four agents of radius 0.3 cannot share one point, so arriving means being within
        // 3 of the goal.
        EXPECT_LT(FlatDistance(a->Object().Position(), goal), 3.f);
        EXPECT_TRUE(a->IsOnNavMesh());
    }
}

TEST_F(NavigationTest, AgentsStopAtALockedDoorAndPassOnceItOpens) {
    NavMeshObstacle& door = Corridor();
    ASSERT_TRUE(_nav->Bake());
    NavMeshAgent& agent = Agent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    Step(60 * 5);
    // Five seconds at speed 5 would be enough for the 16 units to the goal, so it is the door that
    // keeps x below its near face at -0.25. The lower bound shows that the agent did walk up to
    // it.
    float x = agent.Object().Position().x;
    EXPECT_LT(x, -0.25f);
    EXPECT_GT(x, -2.f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.1f);

    // No new destination is set: the agent must keep the old one while it waits and go on by
    // itself once the obstacle is off.
    door.SetEnabled(false);
    Step(60 * 5);
    EXPECT_NEAR(agent.Object().Position().x, 8.f, 0.3f);

    // Locked again, it holds the way back.
    door.SetEnabled(true);
    agent.SetDestination({-8, 0, 0});
    Step(60 * 5);
    EXPECT_GT(agent.Object().Position().x, 0.25f);
}

// A door whose wall also collides (as the level's blast doors do) is baked as the obstacle alone: locked it
// stops the agent, and once its object goes the way is open.
TEST_F(NavigationTest, ADoorWithASolidWallOfItsOwnOpensLikeABareOne) {
    NavMeshObstacle& door = Corridor();
    door.Object().SetLayer(layer::Walls);
    door.Object().AddComponent<BoxCollider>().SetSize({0.5f, 2, 4});
    ASSERT_TRUE(_nav->Bake());
    NavMeshAgent& agent = Agent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    Step(60 * 5);
    EXPECT_LT(agent.Object().Position().x, -0.25f);
    door.Object().SetActive(false);
    Step(60 * 5);
    EXPECT_NEAR(agent.Object().Position().x, 8.f, 0.3f);
}

TEST_F(NavigationTest, AnObstacleMadeAfterTheBakeCutsPathsToo) {
    Ground({20, 1, 4});
    ASSERT_TRUE(_nav->Bake());
    NavMeshHit hit;
    EXPECT_FALSE(_nav->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    SceneObject& hive = Rt().CreateObject("Hive");
    hive.SetPosition({2, 1, 0});
    hive.AddComponent<NavMeshObstacle>().SetSize({1, 2, 4});
    Step();
    // Raycast() returns true when something cuts the ray short. The obstacle's near face is at 2 -
    // 0.5 = 1.5 and the mesh ends about 0.3 before it, hence 1.2.
    EXPECT_TRUE(_nav->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, 1.2f, 0.2f);
}

TEST_F(NavigationTest, ARayAlongTheMeshStopsAtItsEdges) {
    NavMeshObstacle& door = Corridor();
    ASSERT_TRUE(_nav->Bake());
    NavMeshHit hit;
    EXPECT_TRUE(_nav->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    EXPECT_LT(hit.position.x, -0.25f);
    EXPECT_GT(hit.position.x, -1.5f);
    EXPECT_NEAR(hit.distance, hit.position.x + 8, 1e-3f);
    door.Object().SetActive(false);
    // No frame is stepped in between, so the ray must see the removal at once.
    EXPECT_FALSE(_nav->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    // Sideways the corridor ends a radius short of its edge.
    EXPECT_TRUE(_nav->Raycast({-5, 0, 0}, {-5, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, 1.7f, 0.2f);
}

TEST_F(NavigationTest, WarpStopAndResetPath) {
    Ground({20, 1, 20});
    ASSERT_TRUE(_nav->Bake());
    NavMeshAgent& agent = Agent({-5, 0, 0});

    EXPECT_TRUE(agent.Warp({5, 0, 5}));
    EXPECT_NEAR(glm::distance(agent.Object().Position(), Vec3(5, 0, 5)), 0.f, 0.05f);
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    EXPECT_NEAR(glm::distance(agent.Object().Position(), Vec3(5, 0, 5)), 0.f, 0.05f);

    agent.SetDestination({5, 0, -8});
    Step(20);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(true);
    // After 20 frames, a third of a second, an agent that gains 20 a second has had time to reach
    // its speed of 5. Stopping must hold it on the spot without coasting, yet keep its path.
    Vec3 held = agent.Object().Position();
    Step(30);
    EXPECT_NEAR(glm::distance(agent.Object().Position(), held), 0.f, 1e-3f);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    Step(30);
    EXPECT_GT(glm::distance(agent.Object().Position(), held), 1.f);

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    Step(60);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    Vec3 rest = agent.Object().Position();
    Step(30);
    EXPECT_NEAR(glm::distance(agent.Object().Position(), rest), 0.f, 1e-3f);
}

TEST_F(NavigationTest, AgentsFaceTheirWayAndKeepApart) {
    Ground({20, 1, 20});
    ASSERT_TRUE(_nav->Bake());
    NavMeshAgent& a = Agent({-6, 0, -1});
    NavMeshAgent& b = Agent({-6, 0, 1});
    for (auto* agent : {&a, &b}) {
        agent->SetDestination({6, 0, 0});
        agent->SetAngularSpeed(720);
    }
    Step(60);
    EXPECT_GT(glm::dot(a.Object().Forward(), Vec3(1, 0, 0)), 0.9f);
    Step(60 * 4);
    // Both agents head for the same point. Their radii add up to 0.6, so 0.45 lets them press
    // together a little but not stand in each other.
    EXPECT_GT(FlatDistance(a.Object().Position(), b.Object().Position()), 0.45f);
    EXPECT_LT(FlatDistance(a.Object().Position(), {6, 0, 0}), 1.f);
}

TEST_F(NavigationTest, PushedAgentsStayOnTheMesh) {
    Ground({20, 1, 20});
    AddWall({0, 1, 2}, {10, 2, 1});
    ASSERT_TRUE(_nav->Bake());
    NavMeshAgent& agent = Agent({0, 0, 0});
    Step();
    // A knock back in the open moves it as asked.
    agent.Object().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_NEAR(agent.Object().Position().x, 0.5f, 1e-3f);
    // Into the wall: it stops at the mesh's edge, on its own side.
    agent.Object().SetPosition({0.5f, 0, 2.2f});
    Step();
    Vec3 p = agent.Object().Position();
    // The wall fills z from 1.5 to 2.5, so from z = 2.2 the far side is the nearer one. The agent
    // must still come back to the side it was pushed from, near 1.5 - 0.3 = 1.2.
    EXPECT_LT(p.z, 1.5f) << p.y;
    EXPECT_GT(p.z, 1.f);
    // Put down elsewhere on the mesh, it is there.
    agent.Object().SetPosition({0, 0, 6});
    Step();
    EXPECT_NEAR(glm::distance(agent.Object().Position(), Vec3(0, 0, 6)), 0.f, 0.05f);
}

TEST_F(NavigationTest, TheCrowdGrowsSoThatEveryAgentJoins) {
    Ground({40, 1, 40});
    ASSERT_TRUE(_nav->Bake());
    std::vector<NavMeshAgent*> agents;
    // The grid starts at -15 in steps of 2, so x and z are odd and no agent starts on the goal,
    // where it would need no path.
    for (int i = 0; i < 150; ++i)
        agents.push_back(&Agent({-15.f + (i % 15) * 2.f, 0, -15.f + (i / 15) * 2.f}));
    for (auto* a : agents) a->SetDestination({0, 0, 0});
    Step(10);
    for (auto* a : agents) {
        EXPECT_TRUE(a->IsOnNavMesh());
        EXPECT_TRUE(a->HasPath());
    }
}

TEST_F(NavigationTest, AnAgentOffTheMeshIsReported) {
    Ground({10, 1, 10});
    ASSERT_TRUE(_nav->Bake());
    static const std::string offMesh = "stands off the mesh";
    ExpectError(offMesh);
    NavMeshAgent& agent = Agent({50, 0, 50});
    Step(3);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.Warp({1, 0, 1}));
    EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
}  // namespace hf::test
