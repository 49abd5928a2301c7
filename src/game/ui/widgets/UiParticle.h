#pragma once
// One flying reward icon and the preset of its flight.
#include <functional>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class Image;
class Sprite;
}  // namespace hf

namespace hive {

/// Where an icon flies, how long it takes, and how its way and its transparency run over the flight.
struct UiParticleFlyPreset {
    hf::Vec3 TargetPosition{0};
    float FlyTime = 1;
    hf::Curve FlyCurve = hf::Curve::Linear();
    hf::Curve AlphaCurve = hf::Curve::Constant(1);

    void Describe(hf::Fields& fields);
    /// The same four values; the curves are shared.
    UiParticleFlyPreset GetClone() const { return *this; }
};

/// An icon that flies to a target in real time; the interface factory pools idle ones.
class UiParticle : public hf::Component {
public:
    using FinishCallback = std::function<void(UiParticle&)>;

    void Describe(hf::Fields& fields) override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Init(std::shared_ptr<const hf::Sprite> icoSprite);
    /// Activates the icon and flies it from where it stands; without a callback it switches itself off on
    /// landing.
    void StartParticle(UiParticleFlyPreset flyPreset, FinishCallback onComplete = {});
    /// A flight is running.
    bool IsActive() const { return _flight.IsRunning(); }

    hf::Signal<UiParticle&> Destroyed;

private:
    hf::Routine Fly(UiParticleFlyPreset preset, FinishCallback onComplete);

    hf::Ref<hf::Image> _icoImage;
    hf::RoutineHandle _flight;
};

}  // namespace hive
