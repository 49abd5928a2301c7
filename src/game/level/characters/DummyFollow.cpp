/*
 * Moves its object in a straight line toward the target, and leaves it in place without one.
 */
#include "game/level/characters/DummyFollow.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace hive {

void DummyFollow::Describe(hf::Fields& fields) {
    fields.Optional("_speed", _speed);
}

void DummyFollow::OnFrame() {
    hf::SceneObject* target = _target.TryGet();
    if (!target) return;
    hf::Vec3 from = Object().Position();
    hf::Vec3 to = target->Position();
    hf::Vec3 delta = to - from;
    float distance = glm::length(delta);
    float step = _speed * GetTime().deltaTime;
    // Landing on the target when it is within one step prevents overshooting: at speed 4 and 0.02
    // s the step is 0.08.
    Object().SetPosition(distance <= step ? to : from + delta / distance * step);
}

}  // namespace hive
