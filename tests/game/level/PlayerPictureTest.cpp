#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiModule.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// Pictures of the trooper standing and running on the desert sample ground. With HF_RENDER_SHOTS set to a
/// folder, the pictures are kept there for a look.
class PlayerPictureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _render = &hf::AddRenderModule(Rt(), *_assets);
        // The health bar is drawn on a world canvas, in the interface pass, as in the game.
        _render->AddPass(
            hf::pass_order::Interface, [ui = &Rt().Module<hf::UiModule>()](const hf::RenderView& view) {
                ui->Draw(hf::UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
            });
        hf::SceneObject& sun = Rt().CreateObject("Sun");
        sun.SetEulerAngles({52, 20, 0});
        sun.AddComponent<hf::SunLight>();
        hf::SceneObject& ground = Rt().CreateObject("GroundLook");
        auto& renderer = ground.AddComponent<hf::MeshRenderer>();
        renderer.SetModel(_assets->Load<hf::Model>("Models/Sample/Ground"), "Models/Sample/Ground");
        renderer.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
        // The level's rig was made before drawing was on; this camera is the one drawn.
        _view = &Rt().CreateObject("View");
        _view->SetTag("MainCamera");
        _view->AddComponent<hf::Camera>().SetFieldOfView(40);
    }
    /// Frames the player closely, by default from the gameplay camera's side.
    void LookAt(Player& player, hf::Vec3 from = {2.6f, 3.2f, -2.6f}) {
        hf::SceneObject& camera = *_view;
        hf::Vec3 at = player.Object().Position() + hf::Vec3(0, 0.9f, 0);
        camera.SetPosition(at + from);
        camera.LookAt(at);
    }
    /// Draws the frame and returns how many pixels near the middle are the trooper's white or cyan.
    int Shoot(const std::string& name) {
        const int w = 540, h = 1180;
        hf::test::OffscreenGl gl(w, h);
        EXPECT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
        if (!gl.Ok()) return 0;
        _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
        EXPECT_TRUE(_render->Render());
        hf::Picture p = hf::ReadScreen(w, h);
        int figure = 0;
        for (int y = h / 3; y < 2 * h / 3; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x) {
                const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
                if (px[2] > 170 && px[1] > 150) ++figure;
            }
        const char* keep = std::getenv("HF_RENDER_SHOTS");
        std::filesystem::path folder = keep ? std::filesystem::path(keep) : _temp.Path();
        std::filesystem::create_directories(folder);
        hf::SavePng(p, folder / ("player-" + name + ".png"));
        _render->OnShutdown();
        return figure;
    }

    hf::RenderSystem* _render = nullptr;
    hf::SceneObject* _view = nullptr;
    hf::test::TempFolder _temp;
};

TEST_F(PlayerPictureTest, TheTrooperStandsRunsAndShoots) {
    Player& player = ArmedPlayer();
    Step(30);
    LookAt(player);
    int standing = Shoot("idle");
    EXPECT_GT(standing, 3000) << "the white and cyan trooper should fill the middle of the picture";
    LookAt(player, {-1.6f, 1.6f, 3.2f});
    EXPECT_GT(Shoot("front"), 3000);
    SetCameraYaw(-45);
    _stick.direction = {0.6f, 0.8f};
    Step(33);
    LookAt(player);
    EXPECT_GT(Shoot("run"), 3000);
    // A target to the side: the body turns to it and the gun kicks.
    _stick.direction = {0, 0};
    Step(30);
    hf::SceneObject& target = Rt().CreateObject("Target", &_area.Objects().Root());
    target.SetLayer(6);
    target.SetPosition(player.Object().Position() + hf::Vec3(-4, 0, 2));
    target.AddComponent<hf::BoxCollider>().SetSize({0.5f, 2, 0.5f});
    auto& hp = target.AddComponent<Health>();
    hp.Init(100000);
    auto& dummy = target.AddComponent<TargetDummy>();
    hf::Fields fields;
    dummy.Describe(fields);
    *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
    _enemies.storage.AddEnemy(dummy);
    int shots = 0;
    player.AttackControl().OnShot().Connect([&] { ++shots; });
    while (shots < 3) Step();
    Step(2);
    LookAt(player);
    EXPECT_GT(Shoot("shoot"), 3000);
    // Nearer than the game shows him, with his health bar over the helmet.
    LookAt(player, {10, 14, -10});
    EXPECT_GT(Shoot("level"), 100);
    // Fallen.
    player.Health().ApplyDamage(1000);
    Step(90);
    LookAt(player, {-2.6f, 2.4f, 2.6f});
    EXPECT_GT(Shoot("dead"), 1000);
}

}  // namespace
}  // namespace hive::test
