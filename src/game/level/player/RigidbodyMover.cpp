/*
 * Moves and turns the player's rigidbody from the direction that SetMoveDirection stores. That
 * call also works out the rotation to face, relative to the camera; each physics step then drives
 * the body along its present facing and turns it part of the way. The speed is read from the
 * level's perk parameters every time.
 */
#include "game/level/player/RigidbodyMover.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/level/area/AreaContext.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"

namespace hive {

void RigidbodyMover::Describe(hf::Fields& fields) {
    fields.Required("_rigidbody", _rigidbody);
    fields.Optional("_rotationSpeed", _rotationSpeed);
    fields.Constructor(this, &RigidbodyMover::Constructor);
}

void RigidbodyMover::Constructor(IAreaContext& areaContext, ILevelLoopService& levelLoopService) {
    _areaContext = &areaContext;
    _levelLoopService = &levelLoopService;
    // Starts from the present facing, so the first turn does not swing toward an unset rotation.
    _targetRotation = Object().Rotation();
}

void RigidbodyMover::Activate() {
    _isActive = true;
    RB().SetKinematic(false);
    RB().SetUseGravity(true);
}

void RigidbodyMover::Deactivate() {
    _isActive = false;
    RB().SetVelocity(hf::Vec3(0));
    // A zero direction lies inside the dead zone, so it stops the movement and leaves the target
    // rotation alone.
    SetMoveDirection(hf::Vec3(0));
}

void RigidbodyMover::SetRotationSpeed(float speed) {
    if (speed < 0) throw hf::ArgumentOutOfRangeError("speed: can't be less 0");
    _rotationSpeed = speed;
}

float RigidbodyMover::MoveSpeed() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator().PlayerParameters.MovementSpeed();
}

hf::Vec3 RigidbodyMover::GetMoveDirection() const {
    return RB().Velocity();
}

float RigidbodyMover::GetMagnitude() const {
    return glm::length(RB().Velocity());
}

float RigidbodyMover::CameraYaw() const {
    return _areaContext->Camera().Camera().Object().EulerAngles().y;
}

void RigidbodyMover::SetMoveDirection(hf::Vec3 delta) {
    _positionDelta = delta;
    if (glm::length(delta) <= DeadZone) return;
    hf::Vec3 euler = hf::EulerFromQuat(hf::LookRotation(delta, hf::axis::Up));
    // Adds the camera's yaw so that pushing the stick up means away from the camera: a direction
    // with yaw 30 under a camera yaw of 45 gives a target yaw of 75.
    _targetRotation = hf::QuatFromEuler({euler.x, euler.y + CameraYaw(), euler.z});
}

void RigidbodyMover::OnPhysicsStep() {
    float step = GetTime().deltaTime;
    hf::Vec3 movement = (RB().Rotation() * hf::axis::Forward) * MoveSpeed() * step;
    if (!_isActive) return;
    // Inside the dead zone the body is stopped at once and its turn is left where it is.
    if (glm::length(_positionDelta) <= DeadZone) {
        RB().SetVelocity(hf::Vec3(0));
        return;
    }
    RB().SetVelocity(movement);
    // A rotation speed of 10 and a step of 0.02 s turn the body a fifth of the remaining way; the
    // clamp stops a long step at the target.
    float t = hf::Clamp01(_rotationSpeed * step);
    RB().MoveRotation(glm::slerp(glm::normalize(RB().Rotation()), glm::normalize(_targetRotation), t));
}

}  // namespace hive
