/*
 * Ties the shape of a throw arc to its text keys; PickableDefault in the balance nests this record
 * as its default preset.
 */
#include "game/data/ItemThrowPreset.h"

namespace hive {

void ItemThrowPreset::Describe(hf::Fields& fields) {
    fields.Optional("Duration", Duration);
    fields.Optional("PositionCurve", PositionCurve);
    fields.Optional("YPositionCurve", YPositionCurve);
    fields.Optional("YPositionMult", YPositionMult);
    fields.Optional("ScaleCurve", ScaleCurve);
    fields.Optional("RotationCurve", RotationCurve);
    fields.Optional("RotationVector", RotationVector);
    fields.Optional("RotationPower", RotationPower);
}

}  // namespace hive
