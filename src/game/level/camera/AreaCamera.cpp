/*
 * Reads the reference to the scene's rig and hands out that rig and its engine camera; both
 * getters need the rig to exist still.
 */
#include "game/level/camera/AreaCamera.h"

#include "engine/assets/Fields.h"
#include "game/level/camera/GameCameraController.h"

namespace hive {

void AreaCamera::Describe(hf::Fields& fields) {
    fields.Required("GameCameraController", _gameCameraController);
}

GameCameraController& AreaCamera::GameCameraController() const {
    return *_gameCameraController;
}

hf::Camera& AreaCamera::Camera() const {
    return GameCameraController().Camera();
}

}  // namespace hive
