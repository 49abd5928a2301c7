/*
 * Draws instanced meshes and quads through OpenGL ES into an offscreen multisampled frame, then
 * copies the result to the framebuffer that was bound when the frame began. A frame runs from
 * BeginFrame through the draw calls, with an optional Resolve between them, to EndFrame, which
 * also drops buffers of meshes long unseen. Programs are built on first use and cached by shader
 * name, vertex buffers by mesh id. Draw calls rely on the depth, culling and blend state that
 * BeginFrame sets, so a draw that changes one of these puts it back before it returns.
 */
#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace hf {

namespace {
// An upper bound: BeginFrame lowers it to what the driver offers, so a limit of 2 would give 2
// samples.
constexpr int WantedSamples = 4;
constexpr long MeshIdleFrames = 600;  // buffers of meshes unseen this long are released

// Returns the shader's GL name, or 0 once the driver's message is logged and the failed shader
// object is deleted, so a caller has nothing to free after a 0.
unsigned Compile(GLenum stage, const std::string& source, const std::string& name) {
    unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Log::Error("shader {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

// Sets up what all draws share: the instance stream buffer, and a vertex array that joins six
// fixed corners with per-instance quad data. The vertex array remembers which buffer each
// attribute reads, so DrawQuads only has to refill _quadBuffer, never to point the attributes
// again.
GlDevice::GlDevice() {
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_quadBuffer);
    glGenBuffers(1, &_quadCorners);
    // Two triangles covering the square from -1 to 1, as x, y pairs: six corners, which is the
    // vertex count DrawQuads passes.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &_quadVao);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    const GLsizei stride = sizeof(QuadInstance);
    // Attributes 1 to 3 are the three Vec3 that open QuadInstance, at byte offsets 0, 12 and 24
    // for 12-byte vectors. Reordering that struct's leading members would feed the shader the
    // wrong vectors.
    for (int i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(Vec3) * i));
        // A divisor of 1 steps the attribute once per quad; attribute 0 keeps the default of 0 and
        // steps per corner.
        glVertexAttribDivisor(1 + i, 1);
    }
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadInstance, color)));
    glVertexAttribDivisor(4, 1);
    glBindVertexArray(0);
}

GlDevice::~GlDevice() {
    // Abandon zeroes _quadVao, which serves here as the mark that the names belong to a context
    // that is gone and must not be deleted in another.
    if (!_quadVao) return;  // abandoned
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
    }
    for (auto& [name, p] : _programs)
        if (p.id) glDeleteProgram(p.id);
    glDeleteVertexArrays(1, &_quadVao);
    unsigned buffers[] = {_instanceBuffer, _quadBuffer, _quadCorners};
    glDeleteBuffers(3, buffers);
    ReleaseFrameTarget();
}

// Clearing the maps and zeroing the names makes the destructor return at once. Nothing here calls
// GL, so this works without a context.
void GlDevice::Abandon() {
    _meshes.clear();
    _programs.clear();
    _instanceBuffer = _quadVao = _quadCorners = _quadBuffer = 0;
    _fbo = _colorRb = _depthRb = _resolveFbo = _resolveRb = 0;
}

// Can be called when there is no frame target, because GL ignores the name 0 in these deletes.
// Zeroing _fbo afterwards is what makes BeginFrame, Resolve and EndFrame take the direct path.
void GlDevice::ReleaseFrameTarget() {
    unsigned fbos[] = {_fbo, _resolveFbo};
    glDeleteFramebuffers(2, fbos);
    unsigned rbs[] = {_colorRb, _depthRb, _resolveRb};
    glDeleteRenderbuffers(3, rbs);
    _fbo = _colorRb = _depthRb = _resolveFbo = _resolveRb = 0;
    _fboWidth = _fboHeight = 0;
}

void GlDevice::BeginFrame(int width, int height, Vec4 viewport, Color clear) {
    ++_frame;
    drawCalls = triangles = 0;
    _resolved = false;
    // Has to be read before anything below binds a framebuffer, since EndFrame copies the picture
    // to this one and leaves it bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_previousFramebuffer);
    _targetWidth = width;
    _targetHeight = height;
    // The target is rebuilt only when the size changes; otherwise last frame's buffers are used
    // again.
    if (_fboWidth != width || _fboHeight != height) {
        ReleaseFrameTarget();
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        _samples = std::min(WantedSamples, static_cast<int>(maxSamples));
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_colorRb);
        glGenRenderbuffers(1, &_depthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, _colorRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorRb);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRb);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // The second, single-sampled target has colour only, which is why drawing after Resolve
        // has no depth to test against.
        glGenFramebuffers(1, &_resolveFbo);
        glGenRenderbuffers(1, &_resolveRb);
        glBindRenderbuffer(GL_RENDERBUFFER, _resolveRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveRb);
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete) {
            Log::Warning("render: no multisampled frame ({}x{}); drawing straight to the target", width,
                         height);
            // With _fbo back at 0 the frame is drawn directly into the caller's framebuffer, and
            // Multisampled reports false.
            ReleaseFrameTarget();
            _samples = 0;
        }
        // Recorded after a failure too, so that an unsupported size is tried and logged once and
        // not again on every frame; a new size tries afresh.
        _fboWidth = width;
        _fboHeight = height;
    }
    // Needed even when nothing was rebuilt, and after a rebuild the resolve framebuffer would
    // still be bound.
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo ? _fbo : static_cast<unsigned>(_previousFramebuffer));
    // glClear obeys the scissor but not the viewport. The first clear therefore runs without a
    // scissor and blackens the whole target, and the second is cut to the viewport, which leaves
    // black bars around a smaller view.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto vp = glm::ivec4(viewport);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glClearColor(clear.r, clear.g, clear.b, 1);
    // A depth clear does nothing while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Also undoes a DrawBehind(true) left over from the previous frame.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Faces built with outward normals n = (b - a) x (c - a) turn clockwise on screen in this left-handed
    // space.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

// Runs at most once per frame. A second copy would overwrite whatever was drawn into the plain
// buffer since the first one, and EndFrame relies on that when it calls this again.
void GlDevice::Resolve() {
    if (!_fbo || _resolved) return;
    // A multisampled frame resolves only into a buffer of the same format, which the window's may not be:
    // resolve into a plain RGBA8 buffer, which is copied to the target at the end.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // Blits are clipped by the scissor as well, so it is switched off for the copy and then put
    // back as the caller had it.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    glBlitFramebuffer(0, 0, _targetWidth, _targetHeight, 0, 0, _targetWidth, _targetHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Later draws of this frame land in the plain buffer, on top of the resolved picture.
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    _resolved = true;
}

void GlDevice::EndFrame() {
    if (_fbo) {
        Resolve();
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(_previousFramebuffer));
        glBlitFramebuffer(0, 0, _targetWidth, _targetHeight, 0, 0, _targetWidth, _targetHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(_previousFramebuffer));
    // Let go of the buffers of meshes that are no longer drawn (their models may be gone).
    if (_frame % 120 == 0)
        for (auto it = _meshes.begin(); it != _meshes.end();) {
            // Checked on every 120th frame. A mesh last drawn in frame 10 is 590 frames old at
            // frame 600 and stays; at frame 720 it is 710 old and goes. If it is drawn again,
            // MeshBuffers uploads it anew.
            if (_frame - it->second.lastUsed > MeshIdleFrames) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                it = _meshes.erase(it);
            } else {
                ++it;
            }
        }
}

// The name alone is the key, so changed source under a known name still gets the first program.
// The returned reference stays valid as more programs are added, because unordered_map does not
// move its elements.
GlDevice::Program& GlDevice::ProgramFor(const ShaderSource& shader) {
    auto it = _programs.find(shader.name);
    if (it != _programs.end()) return it->second;
    // The entry is made before compiling so that a failure is remembered too: later draws see
    // failed and skip, without compiling and logging again each frame.
    Program& p = _programs[shader.name];
    unsigned vs = Compile(GL_VERTEX_SHADER, shader.vertex, shader.name);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, shader.fragment, shader.name);
    if (!vs || !fs) {
        p.failed = true;
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return p;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // An attached shader is only marked for deletion here and lives on until its program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof(log), nullptr, log);
        Log::Error("shader {}: link failed: {}", shader.name, log);
        glDeleteProgram(p.id);
        p.id = 0;
        p.failed = true;
    }
    return p;
}

int GlDevice::Uniform(Program& p, const std::string& name) {
    auto it = p.uniforms.find(name);
    if (it != p.uniforms.end()) return it->second;
    int location = glGetUniformLocation(p.id, name.c_str());
    // A name the program doesn't use gives -1, which is cached like any other; GL silently ignores
    // uniform writes to -1, so shaders need not declare every uniform the draws set.
    p.uniforms[name] = location;
    return location;
}

// Uploads a mesh's vertices the first time its id is seen and afterwards only refreshes lastUsed,
// which keeps the buffers from being released in EndFrame.
GlDevice::GpuMesh& GlDevice::MeshBuffers(const Mesh& mesh) {
    auto [it, added] = _meshes.try_emplace(mesh.Id());
    GpuMesh& g = it->second;
    g.lastUsed = _frame;
    if (!added) return g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalized bytes: the shader reads 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Attributes 3 to 8 carry the instance data. They are only enabled here; DrawMesh must set
    // their pointers before each draw.
    for (int i = 3; i <= 8; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    return g;
}

// The setting is global GL state: it holds for quads as well as meshes, until the next call or the
// next BeginFrame.
void GlDevice::DrawBehind(bool behind) {
    glDepthFunc(behind ? GL_GREATER : GL_LEQUAL);
}

void GlDevice::DrawMesh(const Mesh& mesh, const ShaderSource& shader, const MeshInstance* data, int count,
                        bool transparent, const Mat4& viewProjection, Vec3 cameraPosition,
                        const LightSetup& light) {
    if (count <= 0 || mesh.Vertices().empty()) return;
    Program& p = ProgramFor(shader);
    if (p.failed) return;
    // Comes before the vertex array is bound below, because a first upload leaves none bound.
    GpuMesh& g = MeshBuffers(mesh);
    glUseProgram(p.id);
    glUniformMatrix4fv(Uniform(p, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(Uniform(p, "u_cameraPosition"), 1, glm::value_ptr(cameraPosition));
    glUniform3fv(Uniform(p, "u_toSun"), 1, glm::value_ptr(light.toSun));
    glUniform3fv(Uniform(p, "u_sunColor"), 1, glm::value_ptr(light.sunColor));
    glUniform3fv(Uniform(p, "u_sky"), 1, glm::value_ptr(light.sky));
    glUniform3fv(Uniform(p, "u_rim"), 1, glm::value_ptr(light.rim));
    glBindVertexArray(g.vao);
    // Instances go through one shared stream buffer; each batch points the attributes at the fresh data.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Handing over the whole store anew lets the driver give fresh memory instead of waiting for a
    // draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), data,
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(MeshInstance);
    // A matrix attribute takes four slots, one per column: attributes 3 to 6 at byte offsets 0,
    // 16, 32 and 48.
    for (int i = 0; i < 4; ++i)
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(sizeof(Vec4) * i));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, tint)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, material)));
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against depth but don't write it, so they can't
        // hide what is drawn behind them later.
        glDepthMask(GL_FALSE);
    }
    glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.Vertices().size()), count);
    if (transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    ++drawCalls;
    // Counts every instance: a 12-triangle mesh drawn 5 times adds 60.
    triangles += static_cast<int>(mesh.TriangleCount()) * count;
}

void GlDevice::DrawQuads(const std::vector<QuadInstance>& quads, const ShaderSource& shader,
                         const Mat4& viewProjection, QuadBlend blend, float softness) {
    if (quads.empty()) return;
    Program& p = ProgramFor(shader);
    if (p.failed) return;
    glUseProgram(p.id);
    glUniformMatrix4fv(Uniform(p, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(Uniform(p, "u_softness"), softness);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadInstance)), quads.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Additive adds the source colour weighted by its alpha. The other mode gives the alpha
    // channel its own factors so that coverage builds up: 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would leave 0.5.
    if (blend == QuadBlend::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Quads show from both sides, whichever way their vectors turn them.
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(quads.size()));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ++drawCalls;
    triangles += static_cast<int>(quads.size()) * 2;
}

}  // namespace hf
