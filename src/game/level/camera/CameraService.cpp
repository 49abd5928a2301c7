/*
 * Takes a level's rig, checks that it exists, and initialises it so that its views know their
 * controller.
 */
#include "game/level/camera/CameraService.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/GameCameraController.h"

namespace hive {

void CameraService::SetCamera(AreaCamera* camera) {
    // Checked before the assignment, so a refused rig leaves the previous one in place.
    if (!camera || camera->IsDestroyed() || camera->Object().IsDestroyed())
        throw hf::ArgumentNullError("camera");
    _camera = camera;
    camera->GameCameraController().Init();
}

}  // namespace hive
