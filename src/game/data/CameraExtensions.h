#pragma once
// Whether targets stand inside a camera's view, with a margin.
#include <vector>

#include "engine/render/Camera.h"

namespace hive {

struct CameraExtensions {
    /// The target's viewport position lies within [-offset, 1 + offset] on both axes, in front of the camera.
    static bool IsTargetVisible(const hf::Camera& camera, const hf::Component& target,
                                float visibilityOffset);
    /// The targets for which `IsTargetVisible` holds, in the given order.
    template <class T>
    static std::vector<T*> GetVisibleTargets(const hf::Camera& camera, const std::vector<T*>& targets,
                                             float visibilityOffset) {
        std::vector<T*> visible;
        for (T* t : targets)
            if (t && IsTargetVisible(camera, *t, visibilityOffset)) visible.push_back(t);
        return visible;
    }
};

}  // namespace hive
