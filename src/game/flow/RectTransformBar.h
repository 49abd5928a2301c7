#pragma once
// A progress bar that sizes its fill to a share of the full bar's rectangle.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class RectTransform;
}

namespace hive {

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetValue(float value) = 0;
    /// The stored value within 0..1.
    virtual float GetValue() const = 0;
    virtual void Clear() = 0;
};

HF_ENUM(Orientation, int, Horizontal = 0, Vertical = 1)

/// Reads the full bar's size once, when it is created, so the full bar must have its final size by then.
class RectTransformBar : public hf::Component, public IProgressBar {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;

    /// Sets the fill's width (or height) to that share of the full size, unclamped.
    void SetValue(float value) override;
    float GetValue() const override;
    void Clear() override { SetValue(0); }

private:
    hf::Ref<hf::RectTransform> _fillerRectParent;
    hf::Ref<hf::RectTransform> _filler;
    Orientation _orientation = Orientation::Horizontal;
    float _value = 0;
    hf::Vec2 _maxSize{0};
};

}  // namespace hive
