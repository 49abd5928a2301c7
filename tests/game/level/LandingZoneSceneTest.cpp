#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "game/GameContent.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

class LandingZoneSceneTest : public hf::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterGameContent(*_assets);
    }
    void TearDown() override {
        AreaContext::Cleanup();
        RenderTest::TearDown();
    }
};

// The first level seen through the game's camera from the middle and from each corner of the zone: the
// dressing hides the edge (a clear colour that nothing in the scene uses must never show), and the drops
// stand out on the ground. With HF_RENDER_SHOTS set to a folder, the pictures are kept there for a look.
TEST_F(LandingZoneSceneTest, TheGameCameraNeverSeesPastTheArena) {
    Rt().Scenes().LoadNow("Level01");
    auto* level = Rt().Scenes().Active().FindRoot("Level");
    ASSERT_NE(level, nullptr);
    hf::SceneObject* rig = level->Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* camera = rig->GetComponent<hf::Camera>();
    const hf::Color voidColour{1, 0, 1, 1};
    camera->SetClearColor(voidColour);
    int index = 0;
    for (const char* drop : {"Coin", "Card", "ExpSmall", "ExpMedium", "ExpBig", "Dynamite"}) {
        hf::Vec3 at(-2.5f + 1.1f * static_cast<float>(index++), 0, 1.5f);
        hf::Instantiate(_assets->LoadTemplate(std::string("Prefabs/Pickables/") + drop), {.position = at});
    }
    Step(3);

    const char* keep = std::getenv("HF_RENDER_SHOTS");
    hf::test::TempFolder temp;
    std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();
    std::filesystem::create_directories(folder);
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
    struct Stand {
        const char* name;
        hf::Vec3 player;
        hf::Vec3 offset{20, 28, -20};
    };
    // The last stand is a close look at the drops.
    for (auto [name, player, offset] :
         {Stand{"centre", {0, 0, 0}}, Stand{"far", {-17, 0, 17}}, Stand{"near", {17, 0, -17}},
          Stand{"left", {-17, 0, -17}}, Stand{"right", {17, 0, 17}},
          Stand{"drops", {0, 0, 1.5f}, {4, 5.6f, -4}}}) {
        rig->SetPosition(player + offset);
        rig->LookAt(player + hf::Vec3(0, 1, 0));
        ASSERT_TRUE(_render->Render());
        hf::Picture p = hf::ReadScreen(w, h);
        long voidPixels = 0;
        for (size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i] > 240 && p.rgba[i + 1] < 20 && p.rgba[i + 2] > 240) ++voidPixels;
        EXPECT_EQ(voidPixels, 0) << "the void shows from the " << name << " of the zone";
        hf::SavePng(p, folder / (std::string("landing-zone-") + name + ".png"));
    }
    _render->OnShutdown();
}

// The zone's ground and walls shape the navigation mesh: from every spawn point a walker finds its way round
// the cover to the player's start.
TEST_F(LandingZoneSceneTest, EverySpawnPointReachesThePlayersStart) {
    auto& navigation = hf::AddNavigation(Rt());
    Rt().Scenes().LoadNow("Level01");
    ASSERT_TRUE(navigation.HasMesh());
    auto* level = Rt().Scenes().Active().FindRoot("Level");
    auto& points = *level->Find("SpawnPoints")->GetComponent<SpawnPointsContainer>();
    const hf::Vec3 start = points.GetPlayerSpawnPoint()->Position();
    std::vector<hf::NavMeshAgent*> walkers;
    for (auto& point : points.SpawnPoints()) {
        auto& walker = Rt().CreateObject("Walker");
        walker.SetPosition(point->Position());
        auto& agent = walker.AddComponent<hf::NavMeshAgent>();
        agent.SetSpeed(6);
        walkers.push_back(&agent);
    }
    Step(1, 0.02);
    for (auto* agent : walkers) EXPECT_TRUE(agent->SetDestination(start));
    Step(400, 0.02);
    // Twelve walkers crowd round one point; the nearest cover stands 7 m from it.
    for (auto* agent : walkers) {
        hf::Vec3 at = agent->Object().Position();
        EXPECT_LT(glm::distance(hf::Vec2(at.x, at.z), hf::Vec2(start.x, start.z)), 4.f)
            << agent->Object().Name() << " stopped at " << at.x << ", " << at.z;
    }
}

}  // namespace
}  // namespace hive::test
