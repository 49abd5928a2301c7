#pragma once
// The curved flight of a thrown item: loot from an enemy, dynamite to a hive, a grenade.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/ItemThrowPreset.h"

namespace hive {

/// Flies its object along an arc; ignores a new throw while one runs.
class PickableItemThrow : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    /// Starts an arc with the template's preset; `endEvent` runs one frame after arrival.
    void ThrowItem(hf::Vec3 target, std::function<void()> endEvent);
    /// Starts an arc with `preset`, which replaces the stored one.
    void ThrowItem(const ItemThrowPreset& preset, hf::Vec3 target, std::function<void()> endEvent);
    /// False while an arc runs.
    bool CanBePicked() const { return !_throwRoutine.IsRunning(); }
    const ItemThrowPreset& Preset() const { return _preset; }

private:
    hf::Routine Arc(hf::Vec3 target, std::function<void()> endEvent);

    ItemThrowPreset _preset;
    hf::RoutineHandle _throwRoutine;
};

}  // namespace hive
