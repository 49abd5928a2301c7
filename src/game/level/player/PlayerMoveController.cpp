/*
 * Turns the stick into a smoothed direction on the ground plane and hands it to the mover at each
 * physics step, while both this controller and the input are active. Activating or deactivating it
 * does the same to the mover.
 */
#include "game/level/player/PlayerMoveController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "game/data/StaticDataService.h"
#include "game/level/input/InputService.h"
#include "game/level/player/RigidbodyMover.h"

namespace hive {

void PlayerMoveController::Describe(hf::Fields& fields) {
    fields.Required("_mover", _mover);
    fields.Constructor(this, &PlayerMoveController::Constructor);
}

void PlayerMoveController::Constructor(IInputService& inputService, IStaticDataService& staticData) {
    _inputService = &inputService;
    _staticData = &staticData;
}

const MoveSettings& PlayerMoveController::MoveSettings() const {
    return _staticData->Balance().MoveSettings;
}

void PlayerMoveController::Activate() {
    _isActive = true;
    Mover().Activate();
}

void PlayerMoveController::DeActivate() {
    Mover().Deactivate();
    _isActive = false;
}

void PlayerMoveController::OnPhysicsStep() {
    if (_isActive && _inputService->IsActive()) Move();
}

void PlayerMoveController::Move() {
    const auto& settings = MoveSettings();
    hf::Vec2 stick = _inputService->Direction();
    hf::Vec2 direction = hf::Normalized(stick);
    // Strength is scaled apart from direction: with a threshold of 0.5, a stick pushed 0.25 gives
    // k = 0.5.
    float k = hf::InverseLerp(0, settings.FullSpeedThreshold, glm::length(stick));
    _targetDirection = hf::Vec3(k * direction.x, 0, k * direction.y);
    // Closes a share of the remaining gap: a speed of 10 and a step of 0.02 s close a fifth. The
    // clamp keeps a long step from overshooting the target.
    float t = hf::Clamp01(settings.ChangeDirectionSpeed * GetTime().deltaTime);
    _currentDirection += (_targetDirection - _currentDirection) * t;
    _currentDirection.y = 0;
    Mover().SetMoveDirection(_currentDirection);
}

}  // namespace hive
