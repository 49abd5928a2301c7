#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/level/WeaponTestSupport.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

class WeaponShotTest : public CombatTest {
protected:
    hf::SceneObject& Place(const std::string& model, hf::Vec3 at, float yaw = 0, float scale = 1) {
        hf::SceneObject& object = Rt().CreateObject(model, &Root());
        object.SetPosition(at);
        object.SetEulerAngles({0, yaw, 0});
        object.SetLocalScale(hf::Vec3(scale));
        auto& r = object.AddComponent<hf::MeshRenderer>();
        r.SetModel(_assets->Load<hf::Model>(model), model);
        r.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
        return object;
    }
    // The context outlives the runtime, so that nothing the runtime frees touches a context that is gone.
    std::unique_ptr<hf::test::OffscreenGl> _gl;
};

// Draws a rifle shot in flight over the desert from the gameplay camera; with HF_RENDER_SHOTS set to a
// folder the picture is kept there for a look.
TEST_F(WeaponShotTest, AShotInFlightShowsItsTracerMuzzleFlashAndTheRing) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int w = 540, h = 1180;
    _gl = std::make_unique<hf::test::OffscreenGl>(w, h);
    ASSERT_TRUE(_gl->Ok()) << "no GL ES 3 context: " << _gl->Why();
    _withRender = true;
    BuildLevel();
    Place("Models/Sample/Ground", {0, 0, 0});
    hf::SceneObject& sun = Rt().CreateObject("Sun", &Root());
    sun.SetEulerAngles({52, 20, 0});
    sun.AddComponent<hf::SunLight>();
    hf::SceneObject& eye = Rt().CreateObject("Camera", &Root());
    eye.SetPosition({20, 28, -20});
    eye.SetEulerAngles({45, -45, 0});
    auto& camera = eye.AddComponent<hf::Camera>();
    camera.SetFieldOfView(40);
    Place("Models/Sample/Trooper", {0, 0, 0}, 30);
    Arm();
    for (hf::Vec3 at : {hf::Vec3(3, 0, 5), hf::Vec3(-2, 0, 5.5f), hf::Vec3(4.5f, 0, 1)}) {
        TargetDummy& enemy = SpawnEnemy(at, 100000);
        Place("Models/Sample/Spider", at, 200).SetParent(&enemy.Object(), true);
    }
    // Just after a shot: the muzzle flash burns and the tracer is on its way.
    int shots = 0;
    _control->OnShot().Connect([&] { ++shots; });
    while (shots < 3) Step();
    Step(2);
    ASSERT_FALSE(Bullets().empty());
    _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
    ASSERT_TRUE(_render->Render());
    hf::Picture p = hf::ReadScreen(w, h);
    const char* keep = std::getenv("HF_RENDER_SHOTS");
    if (keep) {
        std::filesystem::create_directories(keep);
        hf::SavePng(p, std::filesystem::path(keep) / "weapon-shot.png");
    }
    // The tracer's hot yellow and the ring's cyan both stand out of the desert.
    int yellow = 0, cyan = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
        if (r > 230 && g > 180 && b < 140) ++yellow;
        if (r < 120 && g > 180 && b > 200) ++cyan;
    }
    EXPECT_GT(yellow, 10);
    EXPECT_GT(cyan, 200);
    _render->OnShutdown();
}

}  // namespace
}  // namespace hive::test
