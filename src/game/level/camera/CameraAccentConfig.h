#pragma once
// One camera shot of a cut scene.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hf {
class Fields;
class SceneObject;
}  // namespace hf

namespace hive {

/// What the camera looks at, from where, and how long it takes to get there and stays.
struct CameraAccentConfig {
    hf::Ref<hf::SceneObject> Target;
    hf::Vec3 Offset{0, 40, 0};
    float FieldOfView = 20;
    hf::Vec3 Rotation{0};  // Euler degrees
    float MoveToTargetTime = 1;
    float AccentTime = 3;

    void Describe(hf::Fields& fields);
    /// The target's position plus the offset; the offset alone once the target is gone.
    hf::Vec3 FramedPosition() const;
};

}  // namespace hive
