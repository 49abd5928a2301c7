#pragma once
// The camera: where the world is seen from, its projections, and which layers it draws.
#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hf {

class Runtime;

/// Six planes (normal pointing inside, offset) that bound what a camera sees.
struct Frustum {
    std::array<Vec4, 6> planes{};
    static Frustum FromViewProjection(const Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;
};

/// Sees the world from its object's position, looking along the object's forward axis (+z). Perspective
/// with a vertical field of view, or orthographic with a half height. Its aspect is the drawing
/// viewport's (the default portrait shape without a window).
class Camera : public Component {
public:
    /// The camera tagged "MainCamera" that is on, else the first camera that is on; null when none is.
    static Camera* Main(Runtime& runtime);

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    /// Bit n set: objects on layer n are drawn.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color c) { _clearColor = c; }
    /// The light that falls from the sky into every shadow (the ambient of the lit shader).
    Color SkyTint() const { return _skyTint; }
    void SetSkyTint(Color c) { _skyTint = c; }

    /// Width over height of the viewport it draws into.
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum::FromViewProjection(ViewProjectionMatrix()); }

    /// x and y from 0 to 1 across the view (bottom left is 0, 0); z is the distance in front of the camera
    /// along its forward axis, 0 or less for points beside or behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The ray from the near plane through a viewport point (x, y from 0 to 1).
    Ray ViewportToWorldRay(Vec2 viewport) const;
    /// The ray through a screen pixel (origin bottom left of the window, y up).
    Ray ScreenPointToRay(Vec2 pixels) const;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _fieldOfView = 40;
    float _nearClip = 0.3f;
    float _farClip = 300;
    bool _orthographic = false;
    float _orthographicSize = 5;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    Color _clearColor{0.20f, 0.16f, 0.14f, 1};
    Color _skyTint{0.42f, 0.47f, 0.62f, 1};

    /// The matrices that project points, with what they were made of. A crowd asks where each of its
    /// members stands in the view every frame, of the same camera.
    struct Projection {
        bool made = false;
        // The bits of the position, the rotation, the aspect, the field of view, the clip planes and the
        // orthographic size.
        std::array<uint32_t, 12> key{};
        bool orthographic = false;
        Mat4 view{1}, projection{1};
    };
    const Projection& CurrentProjection() const;
    mutable Projection _projection;
};

}  // namespace hf
