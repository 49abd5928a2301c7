#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace hf {

ParticleModule::ParticleModule(Runtime& runtime) : _runtime(runtime) {}

ParticleModule::~ParticleModule() = default;

void ParticleModule::Remove(ParticleSystem& s) {
    std::erase(_systems, &s);
}

void ParticleModule::OnUpdate() {
    if (!_passAdded)
        if (auto* render = _runtime.FindModule<RenderSystem>()) {
            _passId = render->AddPass(pass_order::Particles, [this](const RenderView& view) { Draw(view); });
            _passAdded = true;
        }
    // Stop actions switch objects off or destroy them, which changes the list: run them after the pass.
    std::vector<Ref<ParticleSystem>> stopped;
    for (ParticleSystem* s : _systems) {
        s->Advance();
        if (s->TakeStopped()) stopped.emplace_back(s);
    }
    for (auto& ref : stopped) {
        ParticleSystem* s = ref.TryGet();
        if (!s || s->IsDestroyed()) continue;
        try {
            s->RunStopAction();
        } catch (const std::exception& e) {
            Runtime::ReportException(&s->Object(), "particle stop action", e);
        }
    }
}

void ParticleModule::OnShutdown() {
    if (_passAdded)
        if (auto* render = _runtime.FindModule<RenderSystem>()) render->RemovePass(_passId);
    _passAdded = false;
    _systems.clear();
}

void ParticleModule::Draw(const RenderView& view) {
    auto* render = _runtime.FindModule<RenderSystem>();
    if (!render || !view.camera) return;
    std::vector<QuadInstance> blended, additive;
    for (ParticleSystem* s : _systems) {
        if (s->Particles().empty()) continue;
        const Mat4& world = s->Object().LocalToWorld();
        float scale = s->WorldSpace() ? 1.f : s->Object().LossyScale().x;
        auto& out = s->Additive() ? additive : blended;
        for (const Particle& p : s->Particles()) {
            float half = s->CurrentSize(p) * scale * 0.5f;
            if (half <= 0) continue;
            Vec3 center = s->WorldSpace() ? p.position : Vec3(world * Vec4(p.position, 1));
            out.push_back({center, view.cameraRight * half, view.cameraUp * half, s->CurrentColor(p)});
        }
    }
    render->DrawQuads(view, blended, QuadBlend::Alpha, 0.6f);
    render->DrawQuads(view, additive, QuadBlend::Additive, 0.8f);
}

void RegisterParticleComponents(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>();
}

ParticleModule& AddParticleModule(Runtime& runtime) {
    return runtime.AddModule(std::make_unique<ParticleModule>(runtime), module_order::Particles);
}

}  // namespace hf
