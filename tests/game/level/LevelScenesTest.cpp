#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "game/GameContent.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/ManualSpawnZone.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/objects/Door.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// A level of several areas joined by gates: where the camera is looked through, besides the player's
/// start and every spawn point, and what a task wakes in it.
struct AreaScene {
    const char* name;
    /// Gates that the scenario opens; the swarm of a later area waits behind them.
    size_t doors;
    /// More places of the player across its areas, from the landing to the shuttle.
    std::vector<hf::Vec3> stands;
    /// Manual zones whose enemies a task creates asleep.
    std::vector<const char*> sleepingZones;
};

const std::vector<AreaScene>& Scenes() {
    static const std::vector<AreaScene> scenes = {
        {"Level04",
         2,
         {{0, 0, -9},
          {-13, 0, 6},
          {12, 0, -14},
          {0, 0, 22},
          {-16, 0, 34},
          {16, 0, 12},
          {12, 0, 42},
          {2, 0, 66},
          {28, 0, 48},
          {12, 0, 53}},
         {"TarSleepers", "StationGuards"}},
        {"Level05",
         2,
         {{0, 0, -9},
          {-10, 0, 4},
          {10, 0, -14},
          {10, 0, 20},
          {24, 0, 32},
          {-14, 0, 30},
          {-13, 0, 38},
          {-24, 0, 68},
          {6, 0, 44},
          {-9, 0, 55}},
         {}},
        {"Level06", 1, {}, {}},
        {"Level07", 1, {}, {}},
    };
    return scenes;
}

/// A place the game's camera is looked through: the player at `at`, the rig at `offset` from him.
struct Stand {
    std::string name;
    hf::Vec3 at;
    hf::Vec3 offset{20, 28, -20};
};

/// A level whose edge the camera must never see past: besides its player's start and every spawn point, the
/// places listed; `drops` lays one of each drop on the ground before the first look.
struct LookedScene {
    std::string name;
    std::vector<Stand> stands;
    bool drops = false;
};

const std::vector<LookedScene>& LookedScenes() {
    static const std::vector<LookedScene> scenes = [] {
        // The landing zone from its middle and from each corner, and a close look at the drops, which must
        // stand out on its ground.
        std::vector<LookedScene> looked{{"Level01",
                                         {{"centre", {0, 0, 0}},
                                          {"far", {-17, 0, 17}},
                                          {"near", {17, 0, -17}},
                                          {"left", {-17, 0, -17}},
                                          {"right", {17, 0, 17}},
                                          {"drops", {0, 0, 1.5f}, {4, 5.6f, -4}}},
                                         true},
                                        {"Level02", {}},
                                        {"Level03", {}}};
        for (const AreaScene& scene : Scenes()) {
            LookedScene& areas = looked.emplace_back(LookedScene{scene.name, {}});
            for (size_t i = 0; i < scene.stands.size(); ++i)
                areas.stands.push_back({std::to_string(i), scene.stands[i]});
        }
        return looked;
    }();
    return scenes;
}

class LevelScenesTest : public hf::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterGameContent(*_assets);
    }
    void TearDown() override {
        AreaContext::Cleanup();
        RenderTest::TearDown();
    }
    hf::SceneObject& Level() {
        hf::SceneObject* level = Rt().Scenes().Active().FindRoot("Level");
        EXPECT_NE(level, nullptr);
        return *level;
    }
    SpawnPointsContainer& Points() {
        return *Level().Find("SpawnPoints")->GetComponent<SpawnPointsContainer>();
    }
    /// A walker on every spawn point of the level, named after its point.
    std::vector<hf::NavMeshAgent*> WalkersAtSpawnPoints(float speed) {
        std::vector<hf::NavMeshAgent*> walkers;
        for (auto& point : Points().SpawnPoints()) {
            auto& walker = Rt().CreateObject(point->Object().Name());
            walker.SetPosition(point->Position());
            auto& agent = walker.AddComponent<hf::NavMeshAgent>();
            agent.SetSpeed(speed);
            walkers.push_back(&agent);
        }
        return walkers;
    }
    static void ExpectAllNear(const std::vector<hf::NavMeshAgent*>& walkers, hf::Vec3 start, float metres) {
        for (auto* agent : walkers) {
            hf::Vec3 at = agent->Object().Position();
            EXPECT_LT(glm::distance(hf::Vec2(at.x, at.z), hf::Vec2(start.x, start.z)), metres)
                << agent->Object().Name() << " stopped at " << at.x << ", " << at.z;
        }
    }
};

// Each scene passes the content checks that load with the assets: a scenario of task acts whose waves its
// level has, spawn points and a player start.
TEST_F(LevelScenesTest, EachScenePassesTheSceneChecks) {
    auto problems = _assets->CheckAll();
    for (const AreaScene& scene : Scenes()) {
        const std::string path = std::string("Scenes/") + scene.name;
        for (const std::string& problem : problems) EXPECT_NE(problem.rfind(path, 0), 0u) << problem;
    }
}

// Locked gates keep the swarm of a later area out; once the scenario has opened them, a walker from every
// spawn point of every area finds its way through the gates and round the cover to the player's start. The
// manual zones stand apart from the spawn points that the waves pick, with their sleepers marked.
TEST_F(LevelScenesTest, EverySpawnPointReachesThePlayersStartOnceTheGatesAreOpen) {
    auto& navigation = hf::AddNavigation(Rt());
    for (const AreaScene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        Rt().Scenes().LoadNow(scene.name);
        ASSERT_TRUE(navigation.HasMesh());
        auto doors = Level().GetComponentsInChildren<Door>(true);
        EXPECT_GE(doors.size(), scene.doors) << "a level of several areas has its gates";
        for (Door* door : doors) door->Activate();
        const hf::Vec3 start = Points().GetPlayerSpawnPoint()->Position();
        for (const char* zoneName : scene.sleepingZones) {
            hf::SceneObject* zoneObject = Level().Find("SpawnPoints")->Find(zoneName);
            ASSERT_NE(zoneObject, nullptr) << zoneName;
            auto* zone = zoneObject->GetComponent<ManualSpawnZone>();
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->MarkEnemiesAsSleeping);
            EXPECT_FALSE(zone->IsActive);
            EXPECT_FALSE(zone->Spawners.empty());
            const auto& listed = Points().SpawnPoints();
            EXPECT_TRUE(std::none_of(listed.begin(), listed.end(),
                                     [&](const auto& p) { return p.TryGet() == zone; }));
        }
        std::vector<hf::NavMeshAgent*> walkers = WalkersAtSpawnPoints(8);
        // The farthest point lies some 90 m of winding path away. As the enemies' followers do, the walkers
        // ask for the way again and again.
        for (int i = 0; i < 40; ++i) {
            Step(1, 0.02);
            for (auto* agent : walkers) ASSERT_TRUE(agent->SetDestination(start));
            Step(24, 0.02);
        }
        ExpectAllNear(walkers, start, 5);
    }
}

// Every spawn point of every level stands on the ground that the player walks, once the gates are open: not
// inside a rock, and not up on a pipe or a crate, where enemies would be out of reach and dynamite dropped
// there could never be taken.
TEST_F(LevelScenesTest, EverySpawnPointStandsOnTheGroundThePlayerWalks) {
    auto& navigation = hf::AddNavigation(Rt());
    for (const char* scene : {"Level01", "Level02", "Level03", "Level04", "Level05", "Level06", "Level07"}) {
        SCOPED_TRACE(scene);
        Rt().Scenes().LoadNow(scene);
        ASSERT_TRUE(navigation.HasMesh());
        for (Door* door : Level().GetComponentsInChildren<Door>(true)) door->Activate();
        Step(1, 0.02);
        const hf::Vec3 start = Points().GetPlayerSpawnPoint()->Position();
        for (auto& point : Points().SpawnPoints()) {
            const hf::Vec3 at = point->Position();
            std::vector<hf::Vec3> walk = navigation.FindPath(start, at);
            ASSERT_FALSE(walk.empty()) << point->Object().Name();
            const hf::Vec3 end = walk.back();
            EXPECT_LT(glm::distance(hf::Vec2(end.x, end.z), hf::Vec2(at.x, at.z)), 0.5f)
                << point->Object().Name() << " at " << at.x << ", " << at.z << ": the walk ends at " << end.x
                << ", " << end.z;
            EXPECT_LT(std::abs(end.y - at.y), 0.3f) << point->Object().Name() << " stands above the ground";
        }
    }
}

// Seen through the game's camera from the player's start, from every spawn point (they stand at the edges
// and in the corners of each area) and from the places listed, the dressing hides the edge of the level:
// the void, drawn in a colour that nothing in a scene uses, never shows. With HF_RENDER_SHOTS set to a
// folder, the pictures are kept there for a look.
TEST_F(LevelScenesTest, TheGameCameraNeverSeesPastTheLevel) {
    const char* keep = std::getenv("HF_RENDER_SHOTS");
    hf::test::TempFolder temp;
    std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
    for (const LookedScene& scene : LookedScenes()) {
        SCOPED_TRACE(scene.name);
        Rt().Scenes().LoadNow(scene.name);
        hf::SceneObject* rig = Level().Find("CameraRig");
        ASSERT_NE(rig, nullptr);
        rig->GetComponent<hf::Camera>()->SetClearColor(hf::Color{1, 0, 1, 1});
        if (scene.drops) {
            int index = 0;
            for (const char* drop : {"Coin", "Card", "ExpSmall", "ExpMedium", "ExpBig", "Dynamite"}) {
                hf::Vec3 at(-2.5f + 1.1f * static_cast<float>(index++), 0, 1.5f);
                hf::Instantiate(_assets->LoadTemplate(std::string("Prefabs/Pickables/") + drop),
                                {.position = at});
            }
        }
        Step(3);
        std::vector<Stand> stands{{"start", Points().GetPlayerSpawnPoint()->Position()}};
        for (auto& point : Points().SpawnPoints())
            stands.push_back({point->Object().Name(), point->Position()});
        stands.insert(stands.end(), scene.stands.begin(), scene.stands.end());
        for (const auto& [name, at, offset] : stands) {
            rig->SetPosition(at + offset);
            rig->LookAt(at + hf::Vec3(0, 1, 0));
            ASSERT_TRUE(_render->Render());
            hf::Picture p = hf::ReadScreen(w, h);
            long voidPixels = 0;
            for (size_t i = 0; i < p.rgba.size(); i += 4)
                if (p.rgba[i] > 240 && p.rgba[i + 1] < 20 && p.rgba[i + 2] > 240) ++voidPixels;
            EXPECT_EQ(voidPixels, 0) << "the void shows from " << name << " at " << at.x << ", " << at.z;
            hf::SavePng(p, folder / (scene.name + "-" + name + ".png"));
        }
    }
    _render->OnShutdown();
}

// The landing zone's ground and walls shape the navigation mesh: from every spawn point a walker finds its
// way round the cover to the player's start.
TEST_F(LevelScenesTest, EverySpawnPointOfTheLandingZoneReachesThePlayersStart) {
    auto& navigation = hf::AddNavigation(Rt());
    Rt().Scenes().LoadNow("Level01");
    ASSERT_TRUE(navigation.HasMesh());
    const hf::Vec3 start = Points().GetPlayerSpawnPoint()->Position();
    std::vector<hf::NavMeshAgent*> walkers = WalkersAtSpawnPoints(6);
    Step(1, 0.02);
    for (auto* agent : walkers) EXPECT_TRUE(agent->SetDestination(start));
    Step(400, 0.02);
    // Twelve walkers crowd round one point; the nearest cover stands 7 m from it.
    ExpectAllNear(walkers, start, 4);
}

}  // namespace
}  // namespace hive::test
