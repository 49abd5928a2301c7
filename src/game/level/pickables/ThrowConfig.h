#pragma once
// Where a newly made item is thrown to.
#include "engine/core/Math.h"
#include "game/data/ItemThrowPreset.h"
#include "game/data/TypeIds.h"

namespace hive {

/// Given to the game factory: the new item flies from where it is made to `TargetPosition`.
class ThrowConfig {
public:
    explicit ThrowConfig(hf::Vec3 targetPosition) : TargetPosition(targetPosition) {}
    hf::Vec3 TargetPosition;
};

/// An item kind with the arc it is thrown along.
struct ItemSpawnConfig {
    PickableItemTypeID TypeID = PickableItemTypeID::Nothing;
    ItemThrowPreset ThrowPreset;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
