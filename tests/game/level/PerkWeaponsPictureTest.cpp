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
#include "game/level/perks/DroneProcessor.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/PerksController.h"
#include "game/level/weapons/AuraControl.h"
#include "game/level/weapons/Drone.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// The aura, the blades and the drone at work in a crowd of spiders on the desert ground, drawn offscreen
/// from the gameplay camera. With HF_RENDER_SHOTS set to a folder, the pictures are kept there for a look.
class PerkWeaponsPictureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _render = &hf::AddRenderModule(Rt(), *_assets);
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
        _view = &Rt().CreateObject("View");
        _view->SetTag("MainCamera");
        auto& camera = _view->AddComponent<hf::Camera>();
        camera.SetFieldOfView(40);
        camera.SetClearColor(hf::Color::FromHex("#C98B52"));
    }
    /// A standing spider: a target with the worker's body drawn on it.
    TargetDummy& SpawnSpider(hf::Vec3 at) {
        hf::SceneObject& object = Rt().CreateObject("Spider", &_area.Objects().Root());
        object.SetLayer(6);
        object.SetPosition(at);
        object.SetEulerAngles({0, 200, 0});
        auto& sphere = object.AddComponent<hf::SphereCollider>();
        sphere.SetRadius(0.45f);
        sphere.SetCenter({0, 1, 0});
        auto& hp = object.AddComponent<Health>();
        hp.Init(100000);
        auto& enemy = object.AddComponent<TargetDummy>();
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        for (const char* part : {"Body", "LegsA", "LegsB", "Eyes"}) {
            hf::SceneObject& piece = Rt().CreateObject(part, &object);
            auto& mesh = piece.AddComponent<hf::MeshRenderer>();
            std::string model = std::string("Models/Enemies/SpiderWorker/") + part;
            mesh.SetModel(_assets->Load<hf::Model>(model), model);
            mesh.SetMaterial(_assets->Load<hf::Material>(part == std::string("Eyes") ? "Materials/Glow"
                                                                                     : "Materials/Lit"));
        }
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    void TakeChain(PerkChainTypeID chain) {
        for (int level = 1; level <= 5; ++level) _level->LevelPerkService().AddPerk(PerkOf(chain, level));
    }
    void Shoot(const std::string& name, hf::Vec3 from, hf::Vec3 at) {
        _view->SetPosition(at + from);
        _view->LookAt(at);
        const int w = 540, h = 1180;
        hf::test::OffscreenGl gl(w, h);
        ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
        _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
        ASSERT_TRUE(_render->Render());
        hf::Picture p = hf::ReadScreen(w, h);
        // The aura's rim is drawn: bright cyan-white pixels stand on the ground.
        int glow = 0;
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
            if (p.rgba[i] > 150 && p.rgba[i + 1] > 220 && p.rgba[i + 2] > 220) ++glow;
        EXPECT_GT(glow, 200) << name;
        if (const char* keep = std::getenv("HF_RENDER_SHOTS")) {
            std::filesystem::create_directories(keep);
            hf::SavePng(p, std::filesystem::path(keep) / ("perk-weapons-" + name + ".png"));
        }
        _render->OnShutdown();
    }

    hf::RenderSystem* _render = nullptr;
    hf::SceneObject* _view = nullptr;
};

TEST_F(PerkWeaponsPictureTest, TheAuraTheBladesAndTheDroneInACrowd) {
    Player& player = ArmedPlayer();
    player.DeactivatePlayer();
    // One spider on the blades' ring, the rest beyond it; some inside the aura.
    for (hf::Vec3 at : {hf::Vec3(1.5f, 0, 1.5f), hf::Vec3(-2.6f, 0, 2.4f), hf::Vec3(0.8f, 0, 4.6f),
                        hf::Vec3(-3.5f, 0, -1.5f), hf::Vec3(4.8f, 0, -2.2f), hf::Vec3(-5, 0, 3.5f),
                        hf::Vec3(1.5f, 0, -4.2f), hf::Vec3(5.5f, 0, 3.8f)})
        SpawnSpider(at);
    // Every chain at its fifth level: into the drone's second volley, with the aura grown, just after the
    // first blade has met the spider.
    // The size first: a perk taken while the disc grows shows only from the next round.
    TakeChain(PerkChainTypeID::AuraSizeBoost);
    TakeChain(PerkChainTypeID::EnergeticAura);
    TakeChain(PerkChainTypeID::Dron);
    Step(2 * 60);
    TakeChain(PerkChainTypeID::Blades);
    Step(18);
    ASSERT_TRUE(player.AttackControl().AuraControl().IsActive());
    hf::Vec3 at = player.Object().Position();
    Shoot("gameplay", {20, 28, -20}, at);
    Shoot("close", {7, 9, -7}, at + hf::Vec3(0, 1, 0));
}

}  // namespace
}  // namespace hive::test
