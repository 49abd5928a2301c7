/*
 * Draws a frame into the current GL context: the world's meshes in instanced batches, blob shadows
 * over them, then the added passes in ascending order. Render drives it: MakeView picks the
 * camera, DrawWorld culls renderers and sorts their batches, and DrawShadows hands its discs to
 * DrawQuads, which passes may call too. The GL device is made by the first Render that finds a
 * context and dropped in OnShutdown. Cameras, renderers, suns and shadows are held as bare
 * pointers, so each must be removed before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderSource.h"

namespace hf {

namespace {
Vec3 Rgb(Color c, float scale = 1) {
    return Vec3(c.r, c.g, c.b) * scale;
}

/// Flat and blended: a shape seen through what stands in front of it, in each object's own hidden colour.
std::shared_ptr<const Material> BehindMaterial() {
    // Alpha 0.99 lies under the 0.999 limit in Drawn, so this material counts as see-through and
    // its copies blend.
    auto material = std::make_shared<Material>("Behind", "Lit", Color{1, 1, 1, 0.99f});
    material->SetFloat("_Emission", 1);
    return material;
}
}  // namespace

RenderSystem::RenderSystem(AssetStore& assets)
    : _assets(assets),
      _defaultMaterial(std::make_shared<Material>("Default", "Lit")),
      _behindMaterial(BehindMaterial()) {}

RenderSystem::~RenderSystem() {
    OnShutdown();
}

void RenderSystem::OnShutdown() {
    if (!_gl) return;
    // GL objects can be deleted only while a context is current; otherwise the context took them along.
    if (!SDL_GL_GetCurrentContext()) _gl->Abandon();
    _gl.reset();
}

void RenderSystem::SetTarget(int width, int height, Vec4 viewport) {
    // Checked before a member is written, so a refused call leaves the former target in place.
    if (width <= 0 || height <= 0 || viewport.z <= 0 || viewport.w <= 0)
        throw ArgumentOutOfRangeError("render target and viewport need a positive size");
    _targetWidth = width;
    _targetHeight = height;
    _viewport = viewport;
}

int RenderSystem::AddPass(int order, std::function<void(const RenderView&)> pass) {
    int id = _nextPassId++;
    Pass p{id, order, std::move(pass)};
    // Stable: passes of the same order run in the order they were added.
    auto at = std::upper_bound(_passes.begin(), _passes.end(), order,
                               [](int o, const Pass& other) { return o < other.order; });
    _passes.insert(at, std::move(p));
    return id;
}

void RenderSystem::RemovePass(int id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

RenderView RenderSystem::MakeView() const {
    RenderView v;
    v.viewport = _viewport;
    v.targetWidth = _targetWidth;
    v.targetHeight = _targetHeight;
    Camera* cam = nullptr;
    for (Camera* c : _cameras) {
        // The first active camera tagged MainCamera wins and ends the search; failing that, the
        // first active one is kept. An inactive camera is passed over even with the tag.
        if (!c->IsActiveAndEnabled()) continue;
        if (c->Object().CompareTag("MainCamera")) {
            cam = c;
            break;
        }
        if (!cam) cam = c;
    }
    if (!cam) return v;
    v.camera = cam;
    v.view = cam->ViewMatrix();
    v.projection = cam->ProjectionMatrix();
    v.viewProjection = v.projection * v.view;
    const SceneObject& o = cam->Object();
    v.cameraPosition = o.Position();
    v.cameraRight = o.Right();
    v.cameraUp = o.Up();
    v.cameraForward = o.Forward();
    return v;
}

void RenderSystem::Add(Renderer& r) {
    // The index doubles as the mark of being registered: -1 means not listed, so a second Add
    // changes nothing.
    if (r._systemIndex >= 0) return;
    r._systemIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&r);
}

void RenderSystem::Remove(Renderer& r) {
    if (r._systemIndex < 0) return;
    // Emptied rather than erased, so that the other renderers' indices stay right. Loops over the
    // list must skip null.
    _renderers[static_cast<size_t>(r._systemIndex)] = nullptr;
    r._systemIndex = -1;
    // With 10 slots the first four removals stop here (4 * 2 < 10). The fifth closes the gaps and
    // gives the renderers left their new indices, without which a later Remove would empty another
    // one's slot.
    if (++_rendererHoles * 2 < _renderers.size()) return;
    std::erase(_renderers, nullptr);
    _rendererHoles = 0;
    for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->_systemIndex = static_cast<int>(i);
}

std::vector<const Renderer*> RenderSystem::VisibleRenderers(const Camera& camera) const {
    std::vector<const Renderer*> out;
    Frustum frustum = camera.ViewFrustum();
    for (const Renderer* r : _renderers) {
        if (!r || !r->IsActiveAndEnabled() || !r->GetMesh()) continue;
        // Layer 3 needs the bit of value 8 (1 << 3) in the mask. A layer must lie in 0 to 31, as a
        // shift by 32 or more is undefined.
        if (!(camera.CullingMask() & (1u << static_cast<unsigned>(r->Object().Layer())))) continue;
        if (!frustum.Intersects(r->WorldBounds())) continue;
        out.push_back(r);
    }
    return out;
}

bool RenderSystem::Multisampled() const {
    return _gl && _gl->Multisampled();
}

bool RenderSystem::Render() {
    if (!SDL_GL_GetCurrentContext()) {
        // The flag is not cleared again, so a run without a context logs this once, not every
        // frame.
        if (!_warnedNoContext) Log::Warning("render: no GL context is current; nothing is drawn");
        _warnedNoContext = true;
        return false;
    }
    if (!_gl) _gl = std::make_unique<GlDevice>();
    RenderView view = MakeView();
    Color clear = view.camera ? view.camera->ClearColor() : Color(0, 0, 0, 1);
    _gl->BeginFrame(_targetWidth, _targetHeight, _viewport, clear);
    // Reset before DrawWorld, which fills in visibleRenderers. The other two figures are set after
    // EndFrame, so a pass that reads LastFrame sees them as 0.
    _stats = {};
    _passDrawCalls = 0;
    if (view.camera) {
        DrawWorld(view);
        DrawShadows(view);
    }
    for (size_t i = 0; i < _passes.size(); ++i) {
        // The list is sorted by order, so the passes below Interface have drawn into the
        // multisampled frame before the first resolve.
        if (_passes[i].order >= pass_order::Interface) _gl->Resolve();
        // A pass may add or remove passes; copy the callable first.
        auto run = _passes[i].run;
        try {
            run(view);
        } catch (const std::exception& e) {
            Log::Error("render pass {}: {}", _passes[i].order, e.what());
        }
    }
    _gl->EndFrame();
    _stats.drawCalls = _gl->drawCalls + _passDrawCalls;
    _stats.triangles = _gl->triangles;
    return true;
}

void RenderSystem::DrawWorld(const RenderView& view) {
    const Camera& camera = *view.camera;
    LightSetup light;
    light.sky = Rgb(camera.SkyTint());
    SunLight* sun = nullptr;
    // There is no break: of several active suns, the last one registered lights the world.
    for (SunLight* s : _suns)
        if (s->IsActiveAndEnabled()) sun = s;
    if (sun) {
        // Points from the surface to the sun, against the way the light travels: a sun shining
        // along (0, -1, 0) gives (0, 1, 0).
        light.toSun = -Normalized(sun->Direction());
        light.sunColor = Rgb(sun->LightColor(), sun->Intensity());
        light.rim = Rgb(sun->RimColor(), sun->RimStrength());
    } else {
        // Without a sun: light from above and behind the default camera.
        light.toSun = Normalized(Vec3(-0.3f, 1, -0.5f));
        light.sunColor = Vec3(0.8f);
    }
    auto visible = VisibleRenderers(camera);
    _stats.visibleRenderers = static_cast<int>(visible.size());
    // What each material comes to in a drawn copy, worked out once a frame.
    std::unordered_map<const Material*, std::optional<DrawnMaterial>> materials;
    // Returns a pointer into the map, which holds because an unordered_map keeps its elements in
    // place as it grows. A shader that fails to load is remembered as empty, so its error is
    // logged once a frame for a material, not once for every copy.
    auto drawnAs = [&](const Material& m) -> const DrawnMaterial* {
        auto [it, added] = materials.try_emplace(&m);
        if (added) it->second = Drawn(m);
        return it->second ? &*it->second : nullptr;
    };
    const DrawnMaterial* behind = drawnAs(*_behindMaterial);
    // Batches by mesh and shader, in the order they are first seen, what shows through walls apart: copies
    // with different materials of one shader (a crowd where some flash from a hit) share a draw call.
    // See-through materials keep a batch each, so that they blend over one another in the order seen.
    struct Batch {
        const Mesh* mesh;
        const DrawnMaterial* look;
        bool showsThrough;
        std::vector<MeshInstance> instances;
        std::vector<MeshInstance> hidden;
    };
    std::vector<Batch> batches;
    std::map<std::tuple<uint64_t, const ShaderSource*, const Material*, bool>, size_t> index;
    for (const Renderer* r : visible) {
        const Material* m = r->GetMaterial();
        if (!m) m = _defaultMaterial.get();
        const DrawnMaterial* look = drawnAs(*m);
        if (!look) continue;
        Color hidden = r->OccludedTint();
        // When the behind material's shader does not load, objects lose only their silhouette and
        // are drawn as usual.
        bool showsThrough = hidden.a > 0 && behind;
        // The material is part of the key only when it is see-through: for one mesh, two opaque
        // materials of one shader share a batch, two see-through ones get a batch each.
        auto key = std::make_tuple(r->GetMesh()->Id(), look->shader.get(), look->transparent ? m : nullptr,
                                   showsThrough);
        auto [it, added] = index.try_emplace(key, batches.size());
        if (added) batches.push_back({r->GetMesh(), look, showsThrough, {}, {}});
        Color t = r->Tint();
        Mat4 world = r->Object().LocalToWorld();
        // Colour and properties travel with the copy. The batch's own look supplies just the
        // shader and the transparent flag, which the key makes the same for all its copies.
        batches[it->second].instances.push_back(
            {world, Vec4(t.r, t.g, t.b, t.a) * look->color, look->properties});
        if (showsThrough)
            batches[it->second].hidden.push_back(
                {world, Vec4(hidden.r, hidden.g, hidden.b, hidden.a) * behind->color, behind->properties});
    }
    // Opaque first, then see-through materials over them. What shows through walls is drawn last of the
    // opaque: its shape where the rest hides it, then its own surfaces over that where it can be seen.
    std::stable_partition(batches.begin(), batches.end(),
                          [](const Batch& b) { return !b.look->transparent && !b.showsThrough; });
    // Say the batches are A opaque, B see-through, C opaque and showing through, D opaque. The
    // first partition gives A D B C, this one A D C B, with firstSeeThrough at B. Drawn are then A
    // and D, the silhouette of C, C itself, and B last.
    auto firstSeeThrough = std::stable_partition(batches.begin(), batches.end(),
                                                 [](const Batch& b) { return !b.look->transparent; });
    auto draw = [&](const Batch& b, const DrawnMaterial& look, const std::vector<MeshInstance>& instances) {
        _gl->DrawMesh(*b.mesh, *look.shader, instances.data(), static_cast<int>(instances.size()),
                      look.transparent, view.viewProjection, view.cameraPosition, light);
    };
    // With nothing that shows through, this equals firstSeeThrough: the silhouette step is skipped
    // and the last loop draws just the see-through batches.
    auto firstShowingThrough =
        std::find_if(batches.begin(), firstSeeThrough, [](const Batch& b) { return b.showsThrough; });
    for (auto b = batches.begin(); b != firstShowingThrough; ++b) draw(*b, *b->look, b->instances);
    if (firstShowingThrough != firstSeeThrough) {
        _gl->DrawBehind(true);
        for (auto b = firstShowingThrough; b != firstSeeThrough; ++b) draw(*b, *behind, b->hidden);
        _gl->DrawBehind(false);
    }
    for (auto b = firstShowingThrough; b != batches.end(); ++b) draw(*b, *b->look, b->instances);
}

std::optional<RenderSystem::DrawnMaterial> RenderSystem::Drawn(const Material& material) const {
    DrawnMaterial d;
    try {
        d.shader = _assets.Load<ShaderSource>("Shaders/" + material.Shader());
    } catch (const std::exception& e) {
        Log::Error("material {}: {}", material.Name(), e.what());
        return std::nullopt;
    }
    Color c = material.GetColor();
    d.color = Vec4(c.r, c.g, c.b, c.a);
    // Decided by the material's alpha alone; a renderer's tint is multiplied in later and does not
    // change the group a copy is drawn in.
    d.transparent = c.a < 0.999f;
    // Component i carries the shader's property i, or 0 where the material has no such value, so
    // the shader's property order fixes the layout.
    for (size_t i = 0; i < d.shader->properties.size(); ++i)
        d.properties[static_cast<int>(i)] = material.GetFloat(d.shader->properties[i], 0);
    return d;
}

void RenderSystem::DrawShadows(const RenderView& view) {
    std::vector<QuadInstance> quads;
    Frustum frustum = view.camera->ViewFrustum();
    for (BlobShadow* s : _shadows) {
        if (!s->IsActiveAndEnabled()) continue;
        Vec3 p = s->Object().Position();
        float r = s->Radius();
        Bounds b;
        // A thin box around the disc for culling: at (2, 0, 5) with radius 0.8 it runs from (1.2,
        // -0.1, 4.2) to (2.8, 0.1, 5.8).
        b.Encapsulate(p - Vec3(r, 0.1f, r));
        b.Encapsulate(p + Vec3(r, 0.1f, r));
        if (!frustum.Intersects(b)) continue;
        // Cool, not black: shadows take the sky's hue.
        quads.push_back(
            {p + Vec3(0, 0.03f, 0), Vec3(r, 0, 0), Vec3(0, 0, r), Color(0.12f, 0.07f, 0.16f, s->Opacity())});
    }
    // A dark core that fades over its outer half.
    DrawQuads(view, quads, QuadBlend::Alpha, 0.6f);
}

void RenderSystem::DrawQuads(const RenderView& view, const std::vector<QuadInstance>& quads, QuadBlend blend,
                             float softness) {
    // Quads asked for before the first Render has made the device, or after shutdown, are dropped.
    if (quads.empty() || !_gl) return;
    std::shared_ptr<const ShaderSource> shader;
    try {
        shader = _assets.Load<ShaderSource>("Shaders/Quad");
    } catch (const std::exception& e) {
        Log::Error("render: {}", e.what());
        return;
    }
    _gl->DrawQuads(quads, *shader, view.viewProjection, blend, softness);
}

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>();
    registry.Register<MeshRenderer>();
    registry.Register<SunLight>();
    registry.Register<BlobShadow>();
}

void RegisterRenderAssets(AssetStore& assets) {
    assets.RegisterLoader<Model>("Model", ".json", [&assets](const AssetFile& f) {
        auto model = std::make_shared<Model>();
        assets.ReadDataAsset(f, "Model", [&](Fields& fields) { model->Describe(fields); });
        try {
            // Built inside the loader, so that a bad part fails the load with an error that names
            // the file.
            model->Build();
        } catch (const std::exception& e) {
            throw AssetError(f.file.string(), "parts", e.what());
        }
        return model;
    });
    assets.RegisterLoader<Material>("Material", ".json", [&assets](const AssetFile& f) {
        auto material = std::make_shared<Material>();
        assets.ReadDataAsset(f, "Material", [&](Fields& fields) { material->Describe(fields); });
        material->SetName(f.resourcePath);
        // Checked at load so that a wrong shader name is an error of the material file; Drawn
        // would only log it and leave the object undrawn.
        if (!assets.Exists("Shaders/" + material->Shader(), ".glsl"))
            throw AssetError(f.file.string(), "shader", "no shader Shaders/" + material->Shader() + ".glsl");
        return material;
    });
    assets.RegisterLoader<ShaderSource>("", ".glsl", [](const AssetFile& f) {
        try {
            return std::make_shared<ShaderSource>(ShaderSource::Parse(f.resourcePath, f.text));
        } catch (const std::exception& e) {
            throw AssetError(f.file.string(), "", e.what());
        }
    });
}

RenderSystem& AddRenderModule(Runtime& runtime, AssetStore& assets) {
    // The runtime takes ownership of the system, which keeps assets by reference, so the store
    // must outlive it.
    return runtime.AddModule(std::make_unique<RenderSystem>(assets), module_order::Render);
}

}  // namespace hf
