#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "game/GameContent.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/objects/Door.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// The later levels that have scenes of their own: several areas joined by gates.
const char* const CampaignScenes[] = {"Level06", "Level07"};

class CampaignScenesTest : public hf::test::RenderTest {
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
};

// Seen through the game's camera from the player's start and from every spawn point (they stand at the
// edges and in the corners of each area), the dressing hides the edge of the level: the void, drawn in a
// colour that nothing in a scene uses, never shows. With HF_RENDER_SHOTS set to a folder, the pictures are
// kept there for a look.
TEST_F(CampaignScenesTest, TheGameCameraNeverSeesPastTheLevel) {
    const char* keep = std::getenv("HF_RENDER_SHOTS");
    hf::test::TempFolder temp;
    std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
    for (const char* scene : CampaignScenes) {
        SCOPED_TRACE(scene);
        Rt().Scenes().LoadNow(scene);
        auto* camera = Level().Find("CameraRig")->GetComponent<hf::Camera>();
        camera->SetClearColor(hf::Color{1, 0, 1, 1});
        Step(2);
        std::vector<std::pair<std::string, hf::Vec3>> stands{
            {"start", Points().GetPlayerSpawnPoint()->Position()}};
        for (auto& point : Points().SpawnPoints())
            stands.emplace_back(point->Object().Name(), point->Position());
        for (auto& [name, at] : stands) {
            camera->Object().SetPosition(at + hf::Vec3(20, 28, -20));
            camera->Object().LookAt(at + hf::Vec3(0, 1, 0));
            ASSERT_TRUE(_render->Render());
            hf::Picture p = hf::ReadScreen(w, h);
            long voidPixels = 0;
            for (size_t i = 0; i < p.rgba.size(); i += 4)
                if (p.rgba[i] > 240 && p.rgba[i + 1] < 20 && p.rgba[i + 2] > 240) ++voidPixels;
            EXPECT_EQ(voidPixels, 0) << "the void shows from " << name;
            hf::SavePng(p, folder / (std::string(scene) + "-" + name + ".png"));
        }
    }
    _render->OnShutdown();
}

// Locked gates keep the swarm of a later area out; once the scenario has opened them, a walker from every
// spawn point of every area finds its way through the gates and round the cover to the player's start.
TEST_F(CampaignScenesTest, EverySpawnPointReachesThePlayersStartOnceTheGatesAreOpen) {
    auto& navigation = hf::AddNavigation(Rt());
    for (const char* scene : CampaignScenes) {
        SCOPED_TRACE(scene);
        Rt().Scenes().LoadNow(scene);
        ASSERT_TRUE(navigation.HasMesh());
        auto doors = Level().GetComponentsInChildren<Door>(true);
        ASSERT_GE(doors.size(), 1u) << "a level of several areas has a gate";
        for (Door* door : doors) door->Activate();
        const hf::Vec3 start = Points().GetPlayerSpawnPoint()->Position();
        std::vector<hf::NavMeshAgent*> walkers;
        for (auto& point : Points().SpawnPoints()) {
            auto& walker = Rt().CreateObject(point->Object().Name());
            walker.SetPosition(point->Position());
            auto& agent = walker.AddComponent<hf::NavMeshAgent>();
            agent.SetSpeed(8);
            walkers.push_back(&agent);
        }
        // The farthest point lies some 90 m of winding path away. As the enemies' followers do, the walkers
        // ask for the way again and again.
        for (int i = 0; i < 40; ++i) {
            Step(1, 0.02);
            for (auto* agent : walkers) ASSERT_TRUE(agent->SetDestination(start));
            Step(24, 0.02);
        }
        for (auto* agent : walkers) {
            hf::Vec3 at = agent->Object().Position();
            EXPECT_LT(glm::distance(hf::Vec2(at.x, at.z), hf::Vec2(start.x, start.z)), 5.f)
                << agent->Object().Name() << " stopped at " << at.x << ", " << at.z;
        }
    }
}

}  // namespace
}  // namespace hive::test
