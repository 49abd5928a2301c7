#pragma once
// The renderer: one forward pass into the current GL context, then the passes that others add.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderView.h"
#include "engine/scene/Runtime.h"

namespace hf {

class AssetStore;
class ComponentRegistry;
class Camera;
class Renderer;
class SunLight;
class BlobShadow;
class Material;
class GlDevice;
struct ShaderSource;

/// Orders of the passes that follow the world's meshes and shadows; lower draws first.
namespace pass_order {
inline constexpr int Particles = 200;
inline constexpr int WorldCanvas = 300;
inline constexpr int Interface = 400;
}  // namespace pass_order

/// Counts of the last drawn frame.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;
};

/// Draws the main camera's view: culled, instanced meshes (batched by mesh and material) lit by the sun,
/// the sky tint and a rim light; then blob shadows; then the added passes in order; with 4x MSAA.
/// It never owns the window: it draws into whatever GL context is current, into the target and viewport
/// it was given (`SetTarget`). Without a window the runtime skips drawing, and every query here still
/// answers the same (cameras take the viewport's aspect, the default portrait shape until told otherwise).
///
/// Extension point: `AddPass(order, pass)` runs `pass(view)` every drawn frame after the world, in
/// `order` (see `pass_order`); the pass may issue GL calls of its own. Passes before `Interface` draw into
/// the multisampled frame with depth testing against the world; from `Interface` on, passes draw into the
/// resolved frame, one sample a pixel and no depth, where flat quads blend at a quarter of the cost and
/// come out the same. A pass must leave blending, depth and culling state as it would like to find them,
/// bind no framebuffer, and may use `glViewport(view.viewport)`.
class RenderSystem : public RuntimeModule {
public:
    explicit RenderSystem(AssetStore& assets);
    ~RenderSystem() override;

    /// The drawing target's size and the game's screen inside it, in pixels (origin bottom left).
    void SetTarget(int width, int height, Vec4 viewport);
    Vec4 Viewport() const { return _viewport; }
    float ViewportAspect() const { return _viewport.w > 0 ? _viewport.z / _viewport.w : 1.f; }
    int TargetWidth() const { return _targetWidth; }
    int TargetHeight() const { return _targetHeight; }

    /// Adds a pass; returns its id for `RemovePass`.
    int AddPass(int order, std::function<void(const RenderView&)> pass);
    void RemovePass(int id);

    /// The view of the main camera with the current viewport (identity matrices without a camera).
    RenderView MakeView() const;
    /// The renderers that `camera` would draw: switched on, on a layer in its mask, inside its view.
    std::vector<const Renderer*> VisibleRenderers(const Camera& camera) const;

    /// Draws one frame into the current GL context; false (with one warning) when there is none.
    bool Render();
    /// Draws quads with the quad shader (for passes: particles, markers).
    void DrawQuads(const RenderView& view, const std::vector<QuadInstance>& quads, QuadBlend blend,
                   float softness);
    const RenderStats& LastFrame() const { return _stats; }
    /// A pass that draws through GL of its own counts its draw calls into the frame's figures.
    void CountPassDrawCalls(int drawCalls) { _passDrawCalls += drawCalls; }
    /// Whether 4x multisampling took hold on the last frame.
    bool Multisampled() const;

    void OnDraw() override { Render(); }
    void OnShutdown() override;

    // Registration by the components.
    void Add(Camera& c) { _cameras.push_back(&c); }
    void Remove(Camera& c) { std::erase(_cameras, &c); }
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void Add(SunLight& s) { _suns.push_back(&s); }
    void Remove(SunLight& s) { std::erase(_suns, &s); }
    void Add(BlobShadow& b) { _shadows.push_back(&b); }
    void Remove(BlobShadow& b) { std::erase(_shadows, &b); }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    struct Pass {
        int id;
        int order;
        std::function<void(const RenderView&)> run;
    };
    /// What a material comes to in a drawn copy of a mesh.
    struct DrawnMaterial {
        std::shared_ptr<const ShaderSource> shader;
        Vec4 color{1};
        Vec4 properties{0};
        bool transparent = false;
    };
    /// Empty (and logged) when its shader does not load.
    std::optional<DrawnMaterial> Drawn(const Material& material) const;
    void DrawWorld(const RenderView& view);
    void DrawShadows(const RenderView& view);

    AssetStore& _assets;
    std::unique_ptr<GlDevice> _gl;
    std::shared_ptr<const Material> _defaultMaterial;
    std::shared_ptr<const Material> _behindMaterial;
    std::vector<Camera*> _cameras;
    // In the order they came; one that leaves leaves a hole, closed up once holes are half the list.
    std::vector<Renderer*> _renderers;
    size_t _rendererHoles = 0;
    std::vector<SunLight*> _suns;
    std::vector<BlobShadow*> _shadows;
    std::vector<Pass> _passes;
    int _nextPassId = 1;
    int _targetWidth = 1080, _targetHeight = 2360;
    Vec4 _viewport{0, 0, 1080, 2360};
    RenderStats _stats;
    int _passDrawCalls = 0;
    bool _warnedNoContext = false;
};

/// Registers the render components (Camera, MeshRenderer, SunLight, BlobShadow).
void RegisterRenderComponents(ComponentRegistry& registry);
/// Registers the render asset kinds: "Model" and "Material" files, and shaders ("Shaders/*.glsl").
void RegisterRenderAssets(AssetStore& assets);
/// Adds the renderer to a runtime.
RenderSystem& AddRenderModule(Runtime& runtime, AssetStore& assets);

}  // namespace hf
