/*
 * Shows the movement hint and waits in a routine until the stick leaves its centre, then starts
 * the hiding clip and marks the hint completed. The object stays until Deactivate, registered as
 * an action, destroys it.
 */
#include "game/ui/tutorials/MoveTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/level/input/FloatingJoystick.h"

namespace hive {

void MoveTutorial::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Action("Deactivate", this, &MoveTutorial::Deactivate);
}

void MoveTutorial::ShowTutorial(FloatingJoystick& joystick) {
    _joystick = joystick;
    Object().SetActive(true);
    StartRoutine(WaitForMove());
}

hf::Routine MoveTutorial::WaitForMove() {
    co_await hf::Until([this] {
        auto* stick = _joystick.TryGet();
        // While the stick is missing, the hint simply keeps waiting.
        return stick && glm::length(stick->Direction()) > 0;
    });
    _animator->Play(HideState);
    IsCompleted = true;
}

void MoveTutorial::Deactivate() {
    Object().Destroy();
}

}  // namespace hive
