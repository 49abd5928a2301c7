/*
 * Shifts a transform by a stored push that shrinks each frame.
 */
#include "game/level/enemies/TranslateKnockBack.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace hive {

void TranslateKnockBack::Describe(hf::Fields& fields) {
    fields.Required("_transform", _transform);
}

void TranslateKnockBack::Push(hf::Vec3 direction) {
    float length = glm::length(direction);
    // A push of length 60 is scaled by 40/60 and keeps its direction; a zero push never reaches
    // the division.
    _pushMovement = length > MaxKnockBackPower ? direction * (MaxKnockBackPower / length) : direction;
}

void TranslateKnockBack::OnFrame() {
    if (_pushMovement == hf::Vec3(0)) return;
    float dt = GetTime().deltaTime;
    if (auto* transform = _transform.TryGet())
        transform->SetPosition(transform->Position() + _pushMovement * dt);
    // A 0.02 s frame removes a tenth. The clamp stops frames longer than 0.2 s from reversing the
    // push.
    _pushMovement += (hf::Vec3(0) - _pushMovement) * hf::Clamp01(dt * KnockBackDecreasePower);
}

}  // namespace hive
