/*
 * Reads a shot's settings, each optional, and works out where the camera stands.
 */
#include "game/level/camera/CameraAccentConfig.h"

#include "engine/assets/Fields.h"
#include "game/level/camera/GameCameraController.h"

namespace hive {

void CameraAccentConfig::Describe(hf::Fields& fields) {
    fields.Optional("Target", Target);
    fields.Optional("Offset", Offset);
    fields.Optional("FieldOfView", FieldOfView);
    fields.Optional("Rotation", Rotation);
    fields.Optional("MoveToTargetTime", MoveToTargetTime);
    fields.Optional("AccentTime", AccentTime);
}

hf::Vec3 CameraAccentConfig::FramedPosition() const {
    const hf::SceneObject* target = Target.TryGet();
    // Worked out anew at each call, so a moving target is followed: one at (2, 0, 5) with the
    // default offset gives (2, 40, 5).
    return (target ? CameraTargetPosition(*target) : hf::Vec3(0)) + Offset;
}

}  // namespace hive
