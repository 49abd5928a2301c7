#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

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

/// A later level's own scene: where the camera is looked through, and what a task wakes in it.
struct LaterScene {
    const char* name;
    /// Places of the player across its areas, from the landing to the shuttle.
    std::vector<hf::Vec3> stands;
    /// Manual zones whose enemies a task creates asleep.
    std::vector<const char*> sleepingZones;
};

const std::vector<LaterScene>& Scenes() {
    static const std::vector<LaterScene> scenes = {
        {"Level04",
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
    };
    return scenes;
}

class LaterLevelScenesTest : public hf::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterGameContent(*_assets);
    }
    void TearDown() override {
        AreaContext::Cleanup();
        RenderTest::TearDown();
    }
    hf::SceneObject& Level() { return *Rt().Scenes().Active().FindRoot("Level"); }
};

// Each scene passes the content checks that load with the assets: a scenario of task acts whose waves its
// level has, spawn points and a player start.
TEST_F(LaterLevelScenesTest, EachScenePassesTheSceneChecks) {
    auto problems = _assets->CheckAll();
    for (const LaterScene& scene : Scenes()) {
        const std::string path = std::string("Scenes/") + scene.name;
        for (const std::string& problem : problems) EXPECT_NE(problem.rfind(path, 0), 0u) << problem;
    }
}

// With its doors unlocked, a walker from every spawn point finds the player's start round the cover and
// through the doors; the manual zones stand apart from the spawn points the waves pick, with their
// sleepers marked on walkable ground.
TEST_F(LaterLevelScenesTest, EverySpawnPointReachesTheStartThroughTheOpenedDoors) {
    auto& navigation = hf::AddNavigation(Rt());
    for (const LaterScene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        Rt().Scenes().LoadNow(scene.name);
        ASSERT_TRUE(navigation.HasMesh());
        auto doors = Level().Find("SceneObjects")->GetComponentsInChildren<Door>(true);
        EXPECT_GE(doors.size(), 2u);
        for (Door* door : doors) door->Activate();
        auto& points = *Level().Find("SpawnPoints")->GetComponent<SpawnPointsContainer>();
        const hf::Vec3 start = points.GetPlayerSpawnPoint()->Position();
        for (const char* zoneName : scene.sleepingZones) {
            hf::SceneObject* zoneObject = Level().Find("SpawnPoints")->Find(zoneName);
            ASSERT_NE(zoneObject, nullptr) << zoneName;
            auto* zone = zoneObject->GetComponent<ManualSpawnZone>();
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->MarkEnemiesAsSleeping);
            EXPECT_FALSE(zone->IsActive);
            EXPECT_FALSE(zone->Spawners.empty());
            const auto& listed = points.SpawnPoints();
            EXPECT_TRUE(std::none_of(listed.begin(), listed.end(),
                                     [&](const auto& p) { return p.TryGet() == zone; }));
        }
        std::vector<hf::NavMeshAgent*> walkers;
        for (auto& point : points.SpawnPoints()) {
            auto& walker = Rt().CreateObject("Walker");
            walker.SetPosition(point->Position());
            auto& agent = walker.AddComponent<hf::NavMeshAgent>();
            agent.SetSpeed(12);
            walkers.push_back(&agent);
        }
        Step(1, 0.02);
        for (auto* agent : walkers) EXPECT_TRUE(agent->SetDestination(start));
        Step(900, 0.02);
        for (auto* agent : walkers) {
            hf::Vec3 at = agent->Object().Position();
            EXPECT_LT(glm::distance(hf::Vec2(at.x, at.z), hf::Vec2(start.x, start.z)), 6.f)
                << agent->Object().Name() << " stopped at " << at.x << ", " << at.z;
        }
    }
}

// Seen through the game's camera from every area, the dressing hides the edge of the map: a clear colour
// that nothing in the scene uses never shows. With HF_RENDER_SHOTS set to a folder, the pictures are kept.
TEST_F(LaterLevelScenesTest, TheGameCameraNeverSeesPastTheMap) {
    const char* keep = std::getenv("HF_RENDER_SHOTS");
    hf::test::TempFolder temp;
    std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
    for (const LaterScene& scene : Scenes()) {
        SCOPED_TRACE(scene.name);
        Rt().Scenes().LoadNow(scene.name);
        hf::SceneObject* rig = Level().Find("CameraRig");
        ASSERT_NE(rig, nullptr);
        rig->GetComponent<hf::Camera>()->SetClearColor(hf::Color{1, 0, 1, 1});
        Step(3);
        int index = 0;
        for (hf::Vec3 player : scene.stands) {
            rig->SetPosition(player + hf::Vec3(20, 28, -20));
            rig->LookAt(player + hf::Vec3(0, 1, 0));
            ASSERT_TRUE(_render->Render());
            hf::Picture p = hf::ReadScreen(w, h);
            long voidPixels = 0;
            for (size_t i = 0; i < p.rgba.size(); i += 4)
                if (p.rgba[i] > 240 && p.rgba[i + 1] < 20 && p.rgba[i + 2] > 240) ++voidPixels;
            EXPECT_EQ(voidPixels, 0) << "the void shows from " << player.x << ", " << player.z;
            hf::SavePng(p, folder / (std::string(scene.name) + "-" + std::to_string(index++) + ".png"));
        }
    }
    _render->OnShutdown();
}

}  // namespace
}  // namespace hive::test
