#pragma once
// What a drawing pass needs to know of the frame: the camera's matrices and the viewport in pixels.
#include "engine/core/Math.h"

namespace hf {

class Camera;

/// The view of one frame, handed to every pass.
struct RenderView {
    /// The camera drawn from; null when the scene has none (the interface still draws).
    const Camera* camera = nullptr;
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    Vec3 cameraForward{0, 0, 1};
    /// The game's screen inside the drawing target, in pixels: left, bottom, width, height.
    Vec4 viewport{0, 0, 1080, 2360};
    /// The whole drawing target in pixels (the window's drawable size).
    int targetWidth = 1080;
    int targetHeight = 2360;
};

/// One camera-facing or flat quad: a centre, two half-axes and a colour (particles, blob shadows).
struct QuadInstance {
    Vec3 center{0};
    Vec3 axisU{0.5f, 0, 0};
    Vec3 axisV{0, 0.5f, 0};
    Color color{1, 1, 1, 1};
};

enum class QuadBlend { Alpha, Additive };

}  // namespace hf
