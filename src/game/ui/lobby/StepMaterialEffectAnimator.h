#pragma once
// A lobby picture with a glint that runs through it over and over.
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace hf {
class Image;
class UiMaterial;
}  // namespace hf

namespace hive {

/// Drives "_Value" and "_Edge2" of its image's own material copy in scaled time, in cycles of
/// `_circleTime`, after `_startDelay`.
class StepMaterialEffectAnimator : public hf::Component {
public:
    static constexpr const char* ValueProperty = "_Value";
    static constexpr const char* Edge2Property = "_Edge2";

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Restarts the effect, for a button of the template.
    void Button();

private:
    hf::Routine Effect();

    float _startDelay = 0;
    hf::Ref<hf::Image> _image;
    hf::Curve _valueCurve = hf::Curve::Linear();
    hf::Curve _edge2Curve = hf::Curve::Constant(1);
    float _circleTime = 1;
    float _edge2 = 0.25f;
    hf::UiMaterial* _material = nullptr;
    hf::RoutineHandle _effect;
};

}  // namespace hive
