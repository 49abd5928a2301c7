#pragma once
// A runtime with the render and particle modules and the source tree's assets.
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "support/RuntimeFixture.h"

namespace hf::test {

class RenderTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        _assets = std::make_unique<AssetStore>(Rt(), SourceAssets());
        RegisterRenderComponents(_assets->Components());
        RegisterParticleComponents(_assets->Components());
        RegisterRenderAssets(*_assets);
        _render = &AddRenderModule(Rt(), *_assets);
        AddParticleModule(Rt());
        Rt().Scenes().SetSource(_assets.get());
    }
    void TearDown() override {
        // Templates held by the store are objects of the runtime: they go first.
        _runtime->Scenes().SetSource(nullptr);
        _assets.reset();
        RuntimeTest::TearDown();
    }
    /// A camera at `position` looking at `target`.
    Camera& MakeCamera(Vec3 position, Vec3 target, float fov = 40) {
        auto& obj = Rt().CreateObject("Camera");
        obj.SetPosition(position);
        obj.LookAt(target);
        auto& cam = obj.AddComponent<Camera>();
        cam.SetFieldOfView(fov);
        return cam;
    }
    MeshRenderer& MakeRenderer(const std::string& model, Vec3 position,
                               const std::string& material = "Materials/Lit") {
        auto& obj = Rt().CreateObject("Renderer");
        obj.SetPosition(position);
        auto& r = obj.AddComponent<MeshRenderer>();
        r.SetModel(_assets->Load<Model>(model), model);
        r.SetMaterial(_assets->Load<Material>(material));
        return r;
    }

    std::unique_ptr<AssetStore> _assets;
    RenderSystem* _render = nullptr;
};

}  // namespace hf::test
