#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "game/GameContent.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/area/AreaContext.h"
#include "game/level/objects/Door.h"
#include "game/level/objects/ExtractionShuttle.h"
#include "game/level/objects/GoIndicator.h"
#include "game/level/objects/ShattleZone.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/objects/Tower.h"
#include "game/level/objects/ZoneFogOfWar.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// The scene pieces of the scenario in the first level's arena, drawn offscreen. With HF_RENDER_SHOTS set
/// to a folder, the pictures are kept there for a look.
class ScenarioPictureTest : public hf::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterGameContent(*_assets);
        hf::AddAnimationModules(Rt());
        hf::AddPhysics(Rt(), _assets.get());
        _container.Bind<ISoundEffectService>().FromInstance<ISoundEffectService>(_sounds);
        Rt().Scenes().LoadNow("Level01");
        _rig = Rt().Scenes().Active().FindRoot("Level")->Find("CameraRig");
        const char* keep = std::getenv("HF_RENDER_SHOTS");
        _folder = keep ? std::filesystem::path(keep) : _temp.Path();
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        if (_gl) _render->OnShutdown();
        _gl.reset();
        AreaContext::Cleanup();
        RenderTest::TearDown();
    }
    hf::SceneObject& Make(const std::string& path, hf::Vec3 at, hf::Vec3 euler = hf::Vec3(0)) {
        return hf::Instantiate(
            _assets->LoadTemplate(path),
            {.position = at, .rotation = hf::QuatFromEuler(euler), .resolver = &_container});
    }
    /// Real seconds of frames at 60 a second; the world's clock runs at the time scale.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    /// A picture from `offset` above `at`, at the field of view of a cut-scene shot or of the game.
    void Shoot(const std::string& name, hf::Vec3 at, hf::Vec3 offset, float fov = 20) {
        _rig->SetPosition(at + offset);
        _rig->LookAt(at);
        _rig->GetComponent<hf::Camera>()->SetFieldOfView(fov);
        if (!_gl) {
            _gl = std::make_unique<hf::test::OffscreenGl>(W, H);
            _render->SetTarget(W, H, hf::Vec4(0, 0, W, H));
        }
        ASSERT_TRUE(_gl->Ok()) << "no GL ES 3 context: " << _gl->Why();
        ASSERT_TRUE(_render->Render());
        hf::SavePng(hf::ReadScreen(W, H), _folder / ("scenario-" + name + ".png"));
        ++_shots;
    }

    static constexpr int W = 540, H = 1180;
    std::unique_ptr<hf::test::OffscreenGl> _gl;
    hf::Container _container;
    CountingSounds _sounds;
    hf::SceneObject* _rig = nullptr;
    hf::test::TempFolder _temp;
    std::filesystem::path _folder;
    int _shots = 0;
};

// The capsule's fall, touchdown and open hatch, at the moments of its landing clip, with time frozen as the
// landing task freezes it. The shot follows the capsule's camera target as the landing's shot does, and
// frames the capsule from the moment it comes out of the sky: it is seen falling, not just its shadow.
TEST_F(ScenarioPictureTest, TheLandingCapsuleFallsHitsTheGroundAndBlowsItsHatch) {
    hf::Vec3 at{3, 0, -3};
    auto& capsule = *Make("Prefabs/SpawnObject", at).GetComponent<SpawnPlayerScenarioObject>();
    Rt().SetTimeScale(0);
    bool landed = false;
    capsule.OnLanding.Connect([&] {
        landed = true;
        Rt().SetTimeScale(1);
    });
    Step(1);
    EXPECT_GT(capsule.TargetTransform->Position().y, 6.f) << "while it waits, the shot looks up at the sky";
    capsule.Activate();
    const hf::Vec3 shot{17, 24, -17};
    hf::SceneObject& body = *capsule.LiftTransform->Parent();
    struct Moment {
        const char* name;
        double after;
    };
    for (auto [name, after] : {Moment{"capsule-falling-high", 0.95}, Moment{"capsule-falling", 0.1},
                               Moment{"capsule-braking", 0.2}, Moment{"capsule-touchdown", 0.3},
                               Moment{"capsule-hatch", 0.95}, Moment{"capsule-open", 1.5}}) {
        SCOPED_TRACE(name);
        Seconds(after);
        Shoot(name, capsule.TargetTransform->Position(), shot);
        // The capsule's middle, 1.5 m over its base, stands well inside the picture.
        hf::Vec3 v =
            _rig->GetComponent<hf::Camera>()->WorldToViewportPoint(body.Position() + hf::Vec3(0, 1.5f, 0));
        EXPECT_GT(v.x, 0.15f);
        EXPECT_LT(v.x, 0.85f);
        EXPECT_GT(v.y, 0.15f);
        EXPECT_LT(v.y, 0.9f);
    }
    EXPECT_TRUE(landed);
    EXPECT_NEAR(capsule.TargetTransform->Position().y, at.y + 1.6f, 0.01f)
        << "on the ground, the shot is level";
    EXPECT_EQ(_shots, 6);
}

TEST_F(ScenarioPictureTest, DoorsTowersMarkersAndFogReadFromTheGameCamera) {
    const hf::Vec3 game{20, 28, -20};
    auto& door = *Make("Prefabs/Scenario/Door", {2, 0, -4}).GetComponent<Door>();
    auto& tower = *Make("Prefabs/Scenario/Tower", {-4, 0, 2}).GetComponent<Tower>();
    Make("Prefabs/Scenario/Tower", {-1, 0, 6});
    auto& marker = *Make("Prefabs/Scenario/GoIndicator", {5, 0, 3}).GetComponent<GoIndicator>();
    door.Object().Find("LockInfo")->SetActive(true);
    marker.Activate();
    Seconds(1.5);
    Shoot("locked-door-tower-off-marker", {1, 1, 0}, game, 40);
    door.Activate();
    tower.Activate();
    door.Object().GetComponent<hf::Animator>()->SetBool("Open", true);
    Seconds(1);
    Shoot("open-door-tower-on", {1, 1, 0}, game, 40);

    auto& fog = *Make("Prefabs/Scenario/FogOfWar", {0, 0, 2}).GetComponent<ZoneFogOfWar>();
    Seconds(3);
    Shoot("fog", {0, 1, 2}, game, 40);
    fog.Activate();
    Seconds(2);
    Shoot("fog-clearing", {0, 1, 2}, game, 40);
}

// The final scene's pieces where the first level holds them: the pad opening and the shuttle coming down on
// its thrusters and landing.
TEST_F(ScenarioPictureTest, TheShuttleComesDownOnItsPad) {
    hf::SceneObject& objects = *Rt().Scenes().Active().FindRoot("Level")->Find("SceneObjects");
    auto& pad = *objects.Find("ShuttleZone")->GetComponent<ShattleZone>();
    auto& shuttle = *objects.Find("Shuttle")->GetComponent<ExtractionShuttle>();
    EXPECT_FALSE(shuttle.Object().ActiveSelf()) << "the shuttle waits out of sight";
    hf::Vec3 at = pad.Object().Position();
    Seconds(0.5);
    Shoot("pad-closed", at, {30, 42, -30});
    pad.Activate();
    shuttle.SetSoundEffectService(_sounds);
    shuttle.Activate();
    Seconds(1.3);
    Shoot("shuttle-coming", at + hf::Vec3(0, 4, 0), {30, 42, -30});
    Seconds(1.5);
    Shoot("shuttle-hover", at + hf::Vec3(0, 2, 0), {30, 42, -30});
    Seconds(2.2);
    Shoot("shuttle-landed", at, {24, 34, -24});
}

}  // namespace
}  // namespace hive::test
