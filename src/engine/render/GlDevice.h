#pragma once
// The GL side of the renderer (private to the render module): buffers, programs and the frame target.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderSource.h"

namespace hf {

/// One drawn copy of a mesh: its world matrix, its tint (the material's colour in it) and its material's
/// float properties (see `ShaderSource::properties`).
struct MeshInstance {
    Mat4 model{1};
    Vec4 tint{1};
    Vec4 material{0};
};

/// Scene-wide light for the lit shaders.
struct LightSetup {
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{1};
    Vec3 sky{0.4f};
    Vec3 rim{0};
};

/// Owns every GL object of the renderer. Needs a current GL ES 3 context for each call.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Binds the multisampled frame (made or resized as needed), clears it and sets the viewport.
    void BeginFrame(int targetWidth, int targetHeight, Vec4 viewport, Color clear);
    /// Resolves the multisampled frame into a plain one, where drawing goes on without depth from then on.
    void Resolve();
    /// Resolves the frame (unless `Resolve` did) into the framebuffer that was bound before `BeginFrame`.
    void EndFrame();
    bool Multisampled() const { return _samples > 1; }
    /// Forgets every GL object without deleting it (its context is already gone).
    void Abandon();

    /// Draws `count` instances of `mesh` with `shader`, blended over what stands (`transparent`) or not.
    void DrawMesh(const Mesh& mesh, const ShaderSource& shader, const MeshInstance* data, int count,
                  bool transparent, const Mat4& viewProjection, Vec3 cameraPosition, const LightSetup& light);
    void DrawQuads(const std::vector<QuadInstance>& quads, const ShaderSource& shader,
                   const Mat4& viewProjection, QuadBlend blend, float softness);
    /// From now on meshes draw only where something nearer already stands (true), or as usual (false).
    void DrawBehind(bool behind);

    int drawCalls = 0;
    int triangles = 0;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0;
        long lastUsed = 0;
    };
    struct Program {
        unsigned id = 0;
        bool failed = false;
        std::unordered_map<std::string, int> uniforms;
    };
    Program& ProgramFor(const ShaderSource& shader);
    int Uniform(Program& p, const std::string& name);
    GpuMesh& MeshBuffers(const Mesh& mesh);
    void ReleaseFrameTarget();

    std::unordered_map<uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::string, Program> _programs;
    unsigned _instanceBuffer = 0;
    unsigned _quadVao = 0, _quadCorners = 0, _quadBuffer = 0;
    unsigned _fbo = 0, _colorRb = 0, _depthRb = 0, _resolveFbo = 0, _resolveRb = 0;
    int _fboWidth = 0, _fboHeight = 0;
    int _samples = 0;
    bool _resolved = false;
    int _previousFramebuffer = 0;
    int _targetWidth = 0, _targetHeight = 0;
    long _frame = 0;
};

}  // namespace hf
