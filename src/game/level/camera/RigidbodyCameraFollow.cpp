/*
 * Sets the camera at the target's camera point plus a constant offset, turned by constant angles.
 * `SetTarget` computes this pose at once, so the view has a valid one before the next
 * `UpdateCalculate`. When the target reference no longer resolves, updates do nothing and the last
 * pose stays.
 */
#include "game/level/camera/RigidbodyCameraFollow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "game/level/camera/GameCameraController.h"

namespace hive {

void RigidbodyCameraFollow::Describe(hf::Fields& fields) {
    fields.Optional("_eulerAngles", _eulerAngles);
    fields.Optional("_targetOffset", _targetOffset);
    fields.Optional("_fieldOfView", _fieldOfView);
}

void RigidbodyCameraFollow::Init(GameCameraController& cameraController) {
    _controller = &cameraController;
}

void RigidbodyCameraFollow::SetTarget(hf::SceneObject* target) {
    _isActive = true;
    if (!target) throw hf::ArgumentNullError("target");
    _target = target;
    UpdateValues(*target);
}

void RigidbodyCameraFollow::UpdateCalculate() {
    if (const hf::SceneObject* target = _target.TryGet()) UpdateValues(*target);
}

void RigidbodyCameraFollow::UpdateValues(const hf::SceneObject& target) {
    _position = CameraTargetPosition(target) + _targetOffset;
    _rotation = hf::QuatFromEuler(_eulerAngles);
}

}  // namespace hive
