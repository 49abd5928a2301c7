#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiModule.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/objects/PickableHpViewer.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/player/Player.h"
#include "support/OffscreenGl.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

/// Pictures of the objectives from the game camera's side, on the dark violet cavern floor, with the
/// trooper beside them for scale. With HF_RENDER_SHOTS set to a folder, the pictures are kept there.
class ObjectivesPictureTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        _render = &hf::AddRenderModule(Rt(), *_assets);
        _render->AddPass(
            hf::pass_order::Interface, [ui = &Rt().Module<hf::UiModule>()](const hf::RenderView& view) {
                ui->Draw(hf::UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
            });
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
        _container.Bind<hf::AssetStore>().FromInstance(*_assets);
        hf::SceneObject& sun = Rt().CreateObject("Sun");
        sun.SetEulerAngles({52, 20, 0});
        sun.AddComponent<hf::SunLight>();
        hf::SceneObject& ground = Rt().CreateObject("GroundLook");
        auto& renderer = ground.AddComponent<hf::MeshRenderer>();
        renderer.SetModel(_assets->Load<hf::Model>("Models/Caverns/Ground"), "Models/Caverns/Ground");
        renderer.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
        _view = &Rt().CreateObject("View");
        _view->SetTag("MainCamera");
        _view->AddComponent<hf::Camera>().SetFieldOfView(40);
    }
    Player& Trooper(hf::Vec3 at) {
        Player& player = _factory->CreatePlayer(at, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        _players.SetPlayer(&player);
        return player;
    }
    /// Draws from the gameplay camera's side of `at`, `distance` times as far, and counts the pixels that
    /// `match`.
    int Shoot(const std::string& name, hf::Vec3 at, float distance,
              const std::function<bool(const uint8_t*)>& match) {
        _view->SetPosition(at + hf::Vec3(20, 28, -20) * distance);
        _view->LookAt(at);
        const int w = 540, h = 1180;
        hf::test::OffscreenGl gl(w, h);
        EXPECT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
        if (!gl.Ok()) return 0;
        _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
        EXPECT_TRUE(_render->Render());
        hf::Picture p = hf::ReadScreen(w, h);
        int matched = 0;
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
            if (match(&p.rgba[i])) ++matched;
        const char* keep = std::getenv("HF_RENDER_SHOTS");
        std::filesystem::path folder = keep ? std::filesystem::path(keep) : _temp.Path();
        std::filesystem::create_directories(folder);
        hf::SavePng(p, folder / ("objectives-" + name + ".png"));
        _render->OnShutdown();
        return matched;
    }

    hf::RenderSystem* _render = nullptr;
    hf::SceneObject* _view = nullptr;
    hf::test::TempFolder _temp;
};

bool Teal(const uint8_t* px) {
    return px[1] > 150 && px[2] > 140 && px[0] < 120;
}
bool Gold(const uint8_t* px) {
    return px[0] > 200 && px[1] > 150 && px[2] < 110;
}
bool Acid(const uint8_t* px) {
    return px[1] > 170 && px[2] < 140 && px[1] > px[0] + 30;
}
bool Violet(const uint8_t* px) {
    return px[2] > px[1] + 40 && px[0] > px[1] + 20 && px[2] > 90;
}

TEST_F(ObjectivesPictureTest, EveryObjectiveReadsFromTheGameCamera) {
    hf::SceneObject& terminal = Make("Prefabs/Scenario/Computer", {0, 0, 0});
    terminal.GetComponent<Computer>()->Init();
    Player& trooper = Trooper({1.6f, 0, -0.6f});
    Step(30);
    EXPECT_GT(Shoot("terminal", {0, 1, 0}, 0.45f, Teal), 1500) << "the teal screen and the cyan pad";
    Step(60);
    Shoot("terminal-capturing", {0, 1, 0}, 0.45f, Teal);
    terminal.Destroy();

    hf::SceneObject& zone = Make("Prefabs/Scenario/ControlZone", {0, 0, 0});
    zone.GetComponent<ZoneControlObject>()->Init();
    Step(60 * 8);
    EXPECT_GT(Shoot("zone", {0, 0, 0}, 0.6f, Gold), 3000) << "the gold ring half lit and the centre";
    zone.Destroy();

    trooper.Object().SetPosition({-12, 0, -12});
    Make("Prefabs/Scenario/Card", {0, 0, 0});
    Make("Prefabs/Scenario/Dynamite", {1.5f, 0, 0.5f});
    Step(30);
    Shoot("card-and-dynamite", {0.7f, 0.4f, 0.2f}, 0.25f, Violet);

    trooper.Object().SetPosition({2.8f, 0, -1.6f});
    hf::SceneObject& hive = Make("Prefabs/Scenario/EnemyHive", {0, 0, 0});
    hive.GetComponent<EnemyHive>()->Activate();
    Step(30);
    EXPECT_GT(Shoot("hive", {0, 1.5f, 0}, 0.55f, Violet), 4000) << "the violet mound";
    EXPECT_GT(Shoot("hive-pustules", {0, 1.5f, 0}, 0.55f, Acid), 100);
}

}  // namespace
}  // namespace hive::test
