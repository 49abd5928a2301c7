/*
 * Chooses where the player's speed comes from on each calculation: the mover's own magnitude while
 * the move controller is active, and the base class's calculation once it is not.
 */
#include "game/level/player/RigidbodyMoverSpeedTracker.h"

#include "engine/assets/Fields.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerMoveController.h"
#include "game/level/player/RigidbodyMover.h"

namespace hive {

void RigidbodyMoverSpeedTracker::Describe(hf::Fields& fields) {
    SpeedTracker::Describe(fields);
    fields.Required("_controlHub", _controlHub);
}

void RigidbodyMoverSpeedTracker::CalculateSpeed() {
    PlayerMoveController& controller = _controlHub->PlayerMoveController();
    if (controller.IsActive()) {
        SetSpeed(controller.Mover().GetMagnitude());
        return;
    }
    SpeedTracker::CalculateSpeed();
}

}  // namespace hive
