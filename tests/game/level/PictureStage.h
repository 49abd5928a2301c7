#pragma once
// The drawing set-up that the picture tests share: the render module with the interface pass, the sun, a
// ground to stand on and the camera that is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiModule.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/area/EnemyStorage.h"
#include "support/OffscreenGl.h"
#include "support/RuntimeFixture.h"

namespace hive::test {

/// Adds drawing to a test's runtime. `Shoot` draws a frame, keeps it in the folder that HF_RENDER_SHOTS
/// names (or in a temporary one) and hands it back for counting.
class PictureStage {
public:
    PictureStage(hf::Runtime& rt, hf::AssetStore& assets, const std::string& groundModel) {
        _render = &hf::AddRenderModule(rt, assets);
        // World canvases (health bars, labels) and the overlay are drawn in the interface pass, as in the
        // game.
        _render->AddPass(
            hf::pass_order::Interface, [ui = &rt.Module<hf::UiModule>()](const hf::RenderView& view) {
                ui->Draw(hf::UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
            });
        hf::SceneObject& sun = rt.CreateObject("Sun");
        sun.SetEulerAngles({52, 20, 0});
        sun.AddComponent<hf::SunLight>();
        hf::SceneObject& ground = rt.CreateObject("GroundLook");
        auto& renderer = ground.AddComponent<hf::MeshRenderer>();
        renderer.SetModel(assets.Load<hf::Model>(groundModel), groundModel);
        renderer.SetMaterial(assets.Load<hf::Material>("Materials/Lit"));
        // A level's rig may have been made before drawing was on; this camera is the one drawn.
        _view = &rt.CreateObject("View");
        _view->SetTag("MainCamera");
        _view->AddComponent<hf::Camera>().SetFieldOfView(40);
    }

    hf::SceneObject& View() { return *_view; }
    hf::Camera& Camera() { return *_view->GetComponent<hf::Camera>(); }

    /// Puts the camera at `at + from`, looking at `at`.
    void Aim(hf::Vec3 at, hf::Vec3 from) {
        _view->SetPosition(at + from);
        _view->LookAt(at);
    }

    /// Draws a `w` x `h` frame and keeps it as `file`; an empty picture, and a failed test, where no GL
    /// context can be made.
    hf::Picture Shoot(const std::string& file, int w = 540, int h = 1180) {
        hf::test::OffscreenGl gl(w, h);
        EXPECT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
        if (!gl.Ok()) return {};
        _render->SetTarget(w, h, hf::Vec4(0, 0, w, h));
        EXPECT_TRUE(_render->Render());
        hf::Picture p = hf::ReadScreen(w, h);
        const char* keep = std::getenv("HF_RENDER_SHOTS");
        std::filesystem::path folder = keep ? std::filesystem::path(keep) : _temp.Path();
        std::filesystem::create_directories(folder);
        hf::SavePng(p, folder / file);
        _render->OnShutdown();
        return p;
    }

    /// How many pixels of `p` match.
    static int Count(const hf::Picture& p, const std::function<bool(const uint8_t*)>& match) {
        int matched = 0;
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
            if (match(&p.rgba[i])) ++matched;
        return matched;
    }

private:
    hf::RenderSystem* _render = nullptr;
    hf::SceneObject* _view = nullptr;
    hf::test::TempFolder _temp;
};

/// A standing spider that the weapons see as an enemy, with the worker's body drawn on it; it hardly dies.
inline TargetDummy& DrawnSpider(hf::Runtime& rt, hf::AssetStore& assets, hf::SceneObject& parent,
                                EnemyStorage& storage, hf::Vec3 at, float yaw = 0, float radius = 0.5f) {
    hf::SceneObject& object = rt.CreateObject("Spider", &parent);
    object.SetLayer(hf::layer::Enemies);
    object.SetPosition(at);
    object.SetEulerAngles({0, yaw, 0});
    auto& sphere = object.AddComponent<hf::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetCenter({0, 1, 0});
    for (const char* part : {"Body", "LegsA", "LegsB", "Eyes"}) {
        hf::SceneObject& piece = rt.CreateObject(part, &object);
        auto& mesh = piece.AddComponent<hf::MeshRenderer>();
        std::string model = std::string("Models/Enemies/SpiderWorker/") + part;
        mesh.SetModel(assets.Load<hf::Model>(model), model);
        mesh.SetMaterial(
            assets.Load<hf::Material>(part == std::string("Eyes") ? "Materials/Glow" : "Materials/Lit"));
    }
    auto& hp = object.AddComponent<Health>();
    hp.Init(100000);
    auto& enemy = object.AddComponent<TargetDummy>();
    hf::Fields fields;
    enemy.Describe(fields);
    *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
    storage.AddEnemy(enemy);
    return enemy;
}

}  // namespace hive::test
