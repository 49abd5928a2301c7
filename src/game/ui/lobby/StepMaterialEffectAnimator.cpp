/*
 * Runs an endless coroutine that feeds two curves into the image's material each frame. It lives
 * from enable to disable, and `Button` stops it before starting it anew so that two copies don't
 * write to the material together.
 */
#include "game/ui/lobby/StepMaterialEffectAnimator.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

namespace hive {

void StepMaterialEffectAnimator::Describe(hf::Fields& fields) {
    fields.Optional("_startDelay", _startDelay);
    fields.Required("_image", _image);
    fields.Optional("_valueCurve", _valueCurve);
    fields.Optional("_edge2Curve", _edge2Curve);
    fields.Optional("_circleTime", _circleTime);
    fields.Optional("_edge2", _edge2);
    fields.Action("Button", this, &StepMaterialEffectAnimator::Button);
}

void StepMaterialEffectAnimator::OnCreated() {
    _material = &_image->MaterialInstance();
}

void StepMaterialEffectAnimator::OnEnabled() {
    _effect = StartRoutine(Effect());
}

void StepMaterialEffectAnimator::OnDisabled() {
    StopRoutine(_effect);
}

void StepMaterialEffectAnimator::Button() {
    StopRoutine(_effect);
    _effect = StartRoutine(Effect());
}

hf::Routine StepMaterialEffectAnimator::Effect() {
    co_await hf::Seconds{_startDelay};
    float elapsed = 0;
    while (true) {
        elapsed += GetTime().deltaTime;
        float t = _circleTime > 0 ? hf::Clamp01(elapsed / _circleTime) : 1;
        // The end of a cycle is drawn before the next begins: with 1 s cycles, 0.98 + 0.05 gives t
        // = 1, then `elapsed` drops to 0 and t2 is already 0. A cycle time of 0 or less holds t at
        // 1 and t2 at 0.
        if (t >= 1) elapsed = 0;
        _material->SetFloat(ValueProperty, _valueCurve.Evaluate(t));
        float t2 = _circleTime > 0 ? hf::Clamp01(elapsed / _circleTime) : 0;
        _material->SetFloat(Edge2Property, _edge2Curve.Evaluate(t2) * _edge2);
        co_await hf::NextFrame{};
    }
}

}  // namespace hive
