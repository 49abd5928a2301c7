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
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/weapons/AcidPuddle.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

/// Pictures of the grenades at work around the armed trooper, among spiders, on the desert sample ground.
/// With HF_RENDER_SHOTS set to a folder, the pictures are kept there for a look.
class GrenadesPictureTest : public PlayerTest {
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
        _view->AddComponent<hf::Camera>().SetFieldOfView(40);
    }
    /// A standing spider that the weapons see as an enemy.
    TargetDummy& Spider(hf::Vec3 at) {
        hf::SceneObject& object = Rt().CreateObject("Spider", &_area.Objects().Root());
        object.SetLayer(hf::layer::Enemies);
        object.SetPosition(at);
        object.AddComponent<hf::SphereCollider>().SetCenter({0, 1, 0});
        for (const char* part : {"Body", "LegsA", "LegsB", "Eyes"}) {
            hf::SceneObject& look = Rt().CreateObject(part, &object);
            auto& r = look.AddComponent<hf::MeshRenderer>();
            std::string model = std::string("Models/Enemies/SpiderWorker/") + part;
            r.SetModel(_assets->Load<hf::Model>(model), model);
            r.SetMaterial(_assets->Load<hf::Material>(part == std::string("Eyes") ? "Materials/Glow"
                                                                                  : "Materials/Lit"));
        }
        auto& hp = object.AddComponent<Health>();
        hp.Init(100000);
        auto& enemy = object.AddComponent<TargetDummy>();
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    void StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Step();
    }
    bool Any(const std::string& name) {
        for (auto& child : _area.Objects().Root().Children())
            if (child->Name() == name && child->ActiveInHierarchy() && !child->IsDestroyed()) return true;
        return false;
    }
    /// Draws from the gameplay camera's side, `distance` times as far, and counts the pixels that `match`.
    int Shoot(const std::string& name, float distance, const std::function<bool(const uint8_t*)>& match) {
        // Between the trooper and the spiders ahead of him.
        hf::Vec3 at = _player->Object().Position() + hf::Vec3(1.5f, 0.9f, 2);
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
        hf::SavePng(p, folder / ("grenades-" + name + ".png"));
        _render->OnShutdown();
        return matched;
    }

    Player* _player = nullptr;
    hf::RenderSystem* _render = nullptr;
    hf::SceneObject* _view = nullptr;
    hf::test::TempFolder _temp;
};

// Brighter and yellower than any sunlit sand.
bool Fiery(const uint8_t* px) {
    return px[0] > 250 && px[1] > 190 && px[2] < 170;
}
bool Acid(const uint8_t* px) {
    return px[1] > 170 && px[2] < 140 && px[1] > px[0] + 30;
}

TEST_F(GrenadesPictureTest, TheFragBlastAndTheAcidPuddleShowAmongTheSpiders) {
    auto& bonus = _level->LevelPerkService().PerkProgressData();
    bonus.AddPerkUpdateConfig({PerkParameterTypeID::FragGrenadeUnlock, 1});
    _player = &ArmedPlayer();
    for (hf::Vec3 at : {hf::Vec3(3, 0, 3.5f), hf::Vec3(4, 0, 2), hf::Vec3(2.2f, 0, 4.6f), hf::Vec3(-3, 0, 4)})
        Spider(at);
    _level->LevelPerkService().Changed.Raise();
    StepUntil([&] { return Any("FragGrenade"); });
    Step(20);
    EXPECT_TRUE(Any("FragGrenade"));
    Shoot("frag-flight", 0.5f, Fiery);
    StepUntil([&] { return Any("Explosion"); });
    Step(3);
    EXPECT_GT(Shoot("frag-blast", 0.5f, Fiery), 800) << "an orange fireball";
    EXPECT_GT(Shoot("frag-blast-far", 1, Fiery), 100);
    // The shock ring runs out to about the blast radius as the fireball fades.
    Step(13);
    Shoot("frag-blast-ring", 0.5f, Fiery);

    bonus.AddPerkUpdateConfig({PerkParameterTypeID::AcidGrenadeUnlock, 1});
    _level->LevelPerkService().Changed.Raise();
    StepUntil([&] { return Any("AcidPuddle"); });
    EXPECT_TRUE(Any("AcidPuddle"));
    Step(40);
    EXPECT_GT(Shoot("acid-puddle", 0.5f, Acid), 1500) << "a bright acid-green pool";
    EXPECT_GT(Shoot("acid-puddle-far", 1, Acid), 200);
}

}  // namespace
}  // namespace hive::test
