/*
 * Moves an icon from where it stands to the preset's target, one step per frame, changing its
 * alpha on the way. StartParticle activates the object, stops a flight still running and starts
 * Fly, which ends by handing the icon to the callback or by switching it off.
 */
#include "game/ui/widgets/UiParticle.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Graphic.h"

namespace hive {

void UiParticleFlyPreset::Describe(hf::Fields& fields) {
    fields.Optional("TargetPosition", TargetPosition);
    fields.Optional("FlyTime", FlyTime);
    fields.Optional("FlyCurve", FlyCurve);
    fields.Optional("AlphaCurve", AlphaCurve);
}

void UiParticle::Describe(hf::Fields& fields) {
    fields.Required("_icoImage", _icoImage);
}

// Clearing the handle makes IsActive false, so that a generator waiting for landings does not wait
// for a switched-off icon.
void UiParticle::OnDisabled() {
    _flight = {};
}

void UiParticle::OnDestroyed() {
    Destroyed(*this);
}

void UiParticle::Init(std::shared_ptr<const hf::Sprite> icoSprite) {
    _icoImage->SetSprite(std::move(icoSprite));
}

void UiParticle::StartParticle(UiParticleFlyPreset flyPreset, FinishCallback onComplete) {
    Object().SetActive(true);
    if (_flight.IsRunning()) _flight.Stop();
    _flight = StartRoutine(Fly(std::move(flyPreset), std::move(onComplete)));
}

hf::Routine UiParticle::Fly(UiParticleFlyPreset preset, FinishCallback onComplete) {
    hf::Vec3 start = Object().Position();
    hf::Color colour = _icoImage->GetColor();
    float elapsed = 0;
    float v = 0;
    while (v < 1) {
        elapsed += GetTime().unscaledDeltaTime;
        v = preset.FlyTime > 0 ? hf::Clamp01(elapsed / preset.FlyTime) : 1;
        colour.a = preset.AlphaCurve.Evaluate(v);
        _icoImage->SetColor(colour);
        // With FlyTime 2 and 0.5 seconds gone v is 0.25, and a linear curve puts the icon a
        // quarter of the way; the clamp keeps a curve that exceeds 1 from carrying it past the
        // target.
        float e = hf::Clamp01(preset.FlyCurve.Evaluate(v));
        Object().SetPosition(start + (preset.TargetPosition - start) * e);
        co_await hf::NextFrame{};
    }
    // Cleared before the callback, so that a flight which the callback starts counts as running.
    _flight = {};
    if (onComplete)
        onComplete(*this);
    else
        Object().SetActive(false);
}

}  // namespace hive
