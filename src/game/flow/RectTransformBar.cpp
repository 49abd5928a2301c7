/*
 * Scales the fill along one axis, using the full bar's size stored on creation.
 */
#include "game/flow/RectTransformBar.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace hive {

void RectTransformBar::Describe(hf::Fields& fields) {
    fields.Required("_fillerRectParent", _fillerRectParent);
    fields.Required("_filler", _filler);
    fields.Optional("_orientation", _orientation);
}

void RectTransformBar::OnCreated() {
    _maxSize = _fillerRectParent->Size();
}

void RectTransformBar::SetValue(float value) {
    _value = value;
    // The current size is read first so that the other axis keeps its length.
    hf::Vec2 size = _filler->Size();
    if (_orientation == Orientation::Horizontal)
        size.x = _maxSize.x * value;
    else
        size.y = _maxSize.y * value;
    _filler->SetSize(size);
}

float RectTransformBar::GetValue() const {
    // Clamped only on reading: SetValue(1.2) draws 1.2 times the full length, yet this returns 1.
    return hf::Clamp01(_value);
}

}  // namespace hive
