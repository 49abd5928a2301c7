#pragma once
// The player's speed for its run animation.
#include "game/level/characters/SpeedTracker.h"

namespace hive {

class PlayerControlHub;

/// While the stick steers, the body's own speed; otherwise the measured one.
class RigidbodyMoverSpeedTracker : public SpeedTracker {
public:
    void Describe(hf::Fields& fields) override;

protected:
    void CalculateSpeed() override;

private:
    hf::Ref<PlayerControlHub> _controlHub;
};

}  // namespace hive
