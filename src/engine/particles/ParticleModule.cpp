/*
 * Steps the enabled particle systems once a frame and draws their particles as quads. A system
 * joins the list when it is enabled and keeps its slot number in `_moduleIndex`, so leaving needs
 * no search. `OnUpdate` steps the list, gathers the systems that have stopped, runs their stop
 * actions and only then closes the gaps. `Draw` reads the same list from the render pass that
 * `OnUpdate` adds.
 */
#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace hf {

ParticleModule::ParticleModule(Runtime& runtime) : _runtime(runtime) {}

ParticleModule::~ParticleModule() = default;

void ParticleModule::Add(ParticleSystem& s) {
    if (s._moduleIndex >= 0) return;
    s._moduleIndex = static_cast<int>(_systems.size());
    _systems.push_back(&s);
}

void ParticleModule::Remove(ParticleSystem& s) {
    if (s._moduleIndex < 0) return;
    // Erasing here would shift the slots under a running pass and make the later systems' indices
    // wrong.
    _systems[static_cast<size_t>(s._moduleIndex)] = nullptr;
    s._moduleIndex = -1;
    ++_holes;
}

void ParticleModule::CloseHoles() {
    if (_holes == 0) return;
    std::erase(_systems, nullptr);
    _holes = 0;
    // With [A, null, C], C moves from slot 2 to slot 1 and must learn its new number before the
    // next `Remove`.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->_moduleIndex = static_cast<int>(i);
}

void ParticleModule::OnUpdate() {
    // Tried again each frame until a renderer is found.
    if (!_passAdded)
        if (auto* render = _runtime.FindModule<RenderSystem>()) {
            _passId = render->AddPass(pass_order::Particles, [this](const RenderView& view) { Draw(view); });
            _passAdded = true;
        }
    // Stop actions switch objects off or destroy them, which changes the list: run them after the pass.
    std::vector<Ref<ParticleSystem>> stopped = std::move(_stopped);
    stopped.clear();
    const Time& time = _runtime.GetTime();
    // Systems that come in during the pass wait for the next one.
    size_t count = _systems.size();
    // The systems lie all over memory: ask for each one's fields some systems ahead, and for its particles
    // when it is nearer, so that the misses overlap instead of following one another.
    constexpr size_t FieldsAhead = 8, ParticlesAhead = 4;
    for (size_t i = 0; i < count; ++i) {
        if (i + FieldsAhead < count)
            if (const ParticleSystem* ahead = _systems[i + FieldsAhead]) ahead->PrefetchFields();
        if (i + ParticlesAhead < count)
            if (const ParticleSystem* ahead = _systems[i + ParticlesAhead]) ahead->PrefetchParticles();
        ParticleSystem* s = _systems[i];
        if (!s) continue;
        s->Advance(time);
        if (s->TakeStopped()) stopped.emplace_back(s);
    }
    for (auto& ref : stopped) {
        ParticleSystem* s = ref.TryGet();
        // An action that ran earlier in this loop may have destroyed this system.
        if (!s || s->IsDestroyed()) continue;
        // One failing action is reported and the rest still run.
        try {
            s->RunStopAction();
        } catch (const std::exception& e) {
            Runtime::ReportException(&s->Object(), "particle stop action", e);
        }
    }
    stopped.clear();
    _stopped = std::move(stopped);
    // Comes after the actions, since these may remove systems too.
    CloseHoles();
}

void ParticleModule::OnShutdown() {
    if (_passAdded)
        if (auto* render = _runtime.FindModule<RenderSystem>()) render->RemovePass(_passId);
    _passAdded = false;
    // With the index at -1, a later `Remove` returns early instead of indexing the emptied list.
    for (ParticleSystem* s : _systems)
        if (s) s->_moduleIndex = -1;
    _systems.clear();
    _holes = 0;
}

void ParticleModule::Draw(const RenderView& view) {
    auto* render = _runtime.FindModule<RenderSystem>();
    if (!render || !view.camera) return;
    std::vector<QuadInstance> blended, additive;
    for (ParticleSystem* s : _systems) {
        if (!s || s->Particles().empty()) continue;
        const Mat4& world = s->Object().LocalToWorld();
        // Only the x scale counts, so an unevenly scaled object still gives square quads.
        float scale = s->WorldSpace() ? 1.f : s->Object().LossyScale().x;
        auto& out = s->Additive() ? additive : blended;
        for (const Particle& p : s->Particles()) {
            // The quad reaches half its size each way from the centre: size 0.3 at scale 2 gives
            // 0.3.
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
