/*
 * Moves, turns and scales its object along preset curves in a coroutine, then calls the given end
 * callback. Both ThrowItem overloads start the same Arc, and the routine's handle serves as the
 * busy flag.
 */
#include "game/level/pickables/PickableItemThrow.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace hive {

void PickableItemThrow::Describe(hf::Fields& fields) {
    fields.Optional("_preset", _preset);
}

void PickableItemThrow::ThrowItem(hf::Vec3 target, std::function<void()> endEvent) {
    // A throw dropped here leaves the running arc alone, and its endEvent is never called.
    if (_throwRoutine.IsRunning()) return;
    _throwRoutine = StartRoutine(Arc(target, std::move(endEvent)));
}

void PickableItemThrow::ThrowItem(const ItemThrowPreset& preset, hf::Vec3 target,
                                  std::function<void()> endEvent) {
    if (_throwRoutine.IsRunning()) return;
    // Stored only after the check, because Arc reads _preset on each frame and a running flight
    // would change course.
    _preset = preset;
    _throwRoutine = StartRoutine(Arc(target, std::move(endEvent)));
}

hf::Routine PickableItemThrow::Arc(hf::Vec3 target, std::function<void()> endEvent) {
    hf::SceneObject& object = Object();
    const hf::Vec3 start = object.Position();
    const hf::Vec3 startScale = object.LocalScale();
    float elapsed = 0;
    float progress = 0;
    while (progress < 1) {
        float dt = GetTime().deltaTime;
        elapsed += dt;
        progress = std::clamp(_preset.Duration > 0 ? elapsed / _preset.Duration : 1.f, 0.f, 1.f);
        float turn = _preset.RotationCurve.Evaluate(progress) * _preset.RotationPower * dt;
        object.SetLocalRotation(object.LocalRotation() * hf::QuatFromEuler(_preset.RotationVector * turn));
        // The curve gives the change from the starting scale: 0 keeps it, and 0.5 makes the object
        // 1.5 times as large.
        object.SetLocalScale(startScale * (_preset.ScaleCurve.Evaluate(progress) + 1));
        float along = std::clamp(_preset.PositionCurve.Evaluate(progress), 0.f, 1.f);
        hf::Vec3 position = start + (target - start) * along;
        // Adds height on top of the straight line: going from y 1 to y 0, halfway along, a curve
        // value of 1 and a multiplier of 2 give 0.5 + 2 = 2.5.
        position.y += _preset.YPositionCurve.Evaluate(progress) * _preset.YPositionMult;
        object.SetPosition(position);
        co_await hf::NextFrame{};
    }
    // Still running here: the arc counts as finished only once its end has run.
    if (endEvent) endEvent();
}

}  // namespace hive
