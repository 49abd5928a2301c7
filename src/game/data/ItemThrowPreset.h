#pragma once
// The arc of a pickable item thrown out or drawn in.
#include "engine/assets/Fields.h"

namespace hive {

/// Shape and length of one throw arc; curves are read over 0..1 of its progress.
struct ItemThrowPreset {
    float Duration = 1;
    hf::Curve PositionCurve;
    hf::Curve YPositionCurve;
    float YPositionMult = 1;
    hf::Curve ScaleCurve;
    hf::Curve RotationCurve;
    hf::Vec3 RotationVector{0};
    float RotationPower = 0;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
