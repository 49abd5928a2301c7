#pragma once
// The spell after a level-up or a cut scene in which nothing hurts the player.
#include "engine/core/Math.h"

namespace hive {

/// A time of zero or less never runs out.
class PlayerUndeadControl {
public:
    void EnableUndead(float undeadTime) {
        _remaining = undeadTime;
        IsUndead = true;
    }
    void DisableUndead() { IsUndead = false; }
    /// The countdown of one frame of scaled time.
    void Update(float deltaTime) {
        if (_remaining <= 0) return;
        _remaining = hf::MoveTowards(_remaining, 0, deltaTime);
        if (_remaining <= 0) IsUndead = false;
    }
    float Remaining() const { return _remaining; }

    bool IsUndead = false;

private:
    float _remaining = 0;
};

}  // namespace hive
