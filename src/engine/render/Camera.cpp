/*
 * Turns a camera's settings and its object's pose into matrices, culling planes and picking rays.
 * Cameras join the RenderSystem when enabled and leave it when disabled, and Main() chooses among
 * those registered. The same system supplies the viewport and aspect, with a default portrait
 * shape when there is none. WorldToViewportPoint() goes through a cached pair of matrices, while
 * the rays are worked out directly from the settings.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>
#include <cstdint>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace hf {

namespace {
// The default portrait screen (1080 by 2360 units) until a viewport says otherwise.
constexpr float DefaultAspect = 1080.f / 2360.f;
}  // namespace

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // GLM indexes by column first, so a row is gathered across the four columns.
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f;
    // Each plane is one clip-space limit: -w <= x becomes row 3 + row 0 >= 0. The z pair relies on
    // depth running from -1 to 1, as the _NO projections below give it.
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Scaled to unit normals, so that a plane's value at a point is a distance in world units.
    for (auto& p : f.planes) p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.empty) return false;
    for (const Vec4& p : planes) {
        // The corner furthest along the plane's normal.
        Vec3 v(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
               p.z >= 0 ? box.max.z : box.min.z);
        // If even this corner is outside, the whole box is. For plane (1, 0, 0, 5) and max.x = -6
        // the sum is -1, so the box is rejected.
        if (glm::dot(Vec3(p), v) + p.w < 0) return false;
    }
    return true;
}

Camera* Camera::Main(Runtime& runtime) {
    auto* system = runtime.FindModule<RenderSystem>();
    if (!system) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : system->Cameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->Object().CompareTag("MainCamera")) return c;
        // Remembered only as a fallback; a tagged camera later in the list still wins.
        if (!first) first = c;
    }
    return first;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    // Checked before either field is written, so a rejected pair leaves the old planes in force.
    if (nearClip <= 0 || farClip <= nearClip) throw ArgumentOutOfRangeError("nearClip");
    _nearClip = nearClip;
    _farClip = farClip;
}

float Camera::Aspect() const {
    auto* system = GetRuntime().FindModule<RenderSystem>();
    return system ? system->ViewportAspect() : DefaultAspect;
}

Mat4 Camera::ViewMatrix() const {
    const SceneObject& o = Object();
    // The object's scale is left out, so scaling it does not distort the view.
    Mat4 world = glm::translate(Mat4(1), o.Position()) * glm::mat4_cast(o.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (_orthographic) {
        // The size is half the height: 5 at the default aspect shows 10 units high and about 4.58
        // wide.
        float h = _orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, _nearClip, _farClip);
    }
    return glm::perspectiveLH_NO(_fieldOfView * Deg2Rad, aspect, _nearClip, _farClip);
}

// Rebuilds the matrices only when an input changed. A new setting that affects ViewMatrix() or
// ProjectionMatrix() must join the comparison, or stale matrices are returned. The reference
// points at the camera's own cache, which a later call may overwrite, and this const method writes
// to it, so one camera must not be used from two threads at once.
const Camera::Projection& Camera::CurrentProjection() const {
    const SceneObject& o = Object();
    const Vec3 position = o.Position();
    const Quat rotation = o.Rotation();
    const float values[12] = {position.x,   position.y, position.z, rotation.x,
                              rotation.y,   rotation.z, rotation.w, Aspect(),
                              _fieldOfView, _nearClip,  _farClip,   _orthographicSize};
    // Bit for bit: the matrices are a function of these alone.
    std::array<uint32_t, 12> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = std::bit_cast<uint32_t>(values[i]);
    Projection& p = _projection;
    if (!p.made || p.key != key || p.orthographic != _orthographic) {
        p.key = key;
        p.orthographic = _orthographic;
        p.view = ViewMatrix();
        p.projection = ProjectionMatrix();
        p.made = true;
    }
    return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Projection& p = CurrentProjection();
    Vec4 viewPoint = p.view * Vec4(world, 1);
    Vec4 clip = p.projection * viewPoint;
    float w = clip.w;
    // In perspective, w is 0 for a point level with the camera; a tiny value of the same sign
    // avoids dividing by zero. Behind the camera w is negative and x and y come out mirrored, so
    // callers should check z first.
    if (std::fabs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, viewPoint.z};
}

Ray Camera::ViewportToWorldRay(Vec2 viewport) const {
    // Maps 0..1 to -1..1, so the centre 0.5 becomes 0.
    Vec2 ndc = viewport * 2.f - 1.f;
    float aspect = Aspect();
    const SceneObject& o = Object();
    Quat rotation = o.Rotation();
    Ray ray;
    if (_orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
        Vec3 local(ndc.x * _orthographicSize * aspect, ndc.y * _orthographicSize, _nearClip);
        ray.origin = o.Position() + rotation * local;
        ray.direction = rotation * axis::Forward;
    } else {
        // Half the view's height at distance 1: about 0.364 for 40 degrees, so the top edge lies
        // about 0.109 up on a near plane at 0.3.
        float t = std::tan(_fieldOfView * Deg2Rad * 0.5f);
        Vec3 local(ndc.x * t * aspect * _nearClip, ndc.y * t * _nearClip, _nearClip);
        ray.origin = o.Position() + rotation * local;
        ray.direction = Normalized(rotation * local);
    }
    return ray;
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    Vec4 vp{0, 0, 1080, 2360};
    if (auto* system = GetRuntime().FindModule<RenderSystem>()) vp = system->Viewport();
    // In vp, z is the width and w the height. With the default rectangle, pixel (540, 1180) gives
    // (0.5, 0.5), the centre; pixels outside it still give a ray, beyond the view's edge.
    return ViewportToWorldRay({(pixels.x - vp.x) / vp.z, (pixels.y - vp.y) / vp.w});
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _fieldOfView);
    fields.Optional("nearClip", _nearClip);
    fields.Optional("farClip", _farClip);
    fields.Optional("orthographic", _orthographic);
    fields.Optional("orthographicSize", _orthographicSize);
    fields.Optional("cullingMask", _cullingMask);
    fields.Optional("clearColor", _clearColor);
    fields.Optional("skyTint", _skyTint);
}

void Camera::OnEnabled() {
    // Without a RenderSystem the camera is not registered anywhere, and Main() returns null.
    if (auto* s = GetRuntime().FindModule<RenderSystem>()) s->Add(*this);
}

void Camera::OnDisabled() {
    if (auto* s = GetRuntime().FindModule<RenderSystem>()) s->Remove(*this);
}

}  // namespace hf
