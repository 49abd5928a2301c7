/*
 * Tests whether a component's position, taken as a single point, falls within a camera's view plus
 * a margin.
 */
#include "game/data/CameraExtensions.h"

#include "engine/scene/SceneObject.h"

namespace hive {

bool CameraExtensions::IsTargetVisible(const hf::Camera& camera, const hf::Component& target, float offset) {
    hf::Vec3 p = camera.WorldToViewportPoint(target.Object().Position());
    // An offset of 0.1 accepts x and y from -0.1 to 1.1, ends included. The z test is needed
    // because a point behind the camera can still project into that range.
    return p.x >= -offset && p.x <= 1 + offset && p.y >= -offset && p.y <= 1 + offset && p.z > 0;
}

}  // namespace hive
