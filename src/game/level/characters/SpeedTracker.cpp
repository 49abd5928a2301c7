/*
 * Derives speed from the distance covered between two readings of game time: 0.1 units in 0.02 s
 * gives 5.
 */
#include "game/level/characters/SpeedTracker.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace hive {

void SpeedTracker::Describe(hf::Fields& fields) {
    hf::Component::Describe(fields);
}

void SpeedTracker::CalculateSpeed() {
    double now = GetTime().time;
    double elapsed = now - _previousTime;
    // Also keeps the division below away from zero.
    if (elapsed <= 0) return;
    hf::Vec3 position = Object().Position();
    _speed = static_cast<float>(glm::length(position - _previousPosition) / elapsed);
    _previousPosition = position;
    _previousTime = now;
}

}  // namespace hive
