/*
 * Keeps a count that Heal raises and ApplyDamage lowers, each raising its own signal after the
 * change so that a listener reads the new value.
 */
#include "game/level/objects/PickableHp.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace hive {

// A copy takes the settings; handlers stay with the record they were added to.
PickableHp::PickableHp(const PickableHp& other)
    : hf::Tracked(other),
      PickableItemTypeID(other.PickableItemTypeID),
      MaxHP(other.MaxHP),
      CurrentHp(other.CurrentHp) {}

// Carries over the three settings and raises neither signal; this record's own handlers and
// transform stay as they were.
PickableHp& PickableHp::operator=(const PickableHp& other) {
    PickableItemTypeID = other.PickableItemTypeID;
    MaxHP = other.MaxHP;
    CurrentHp = other.CurrentHp;
    return *this;
}

void PickableHp::Describe(hf::Fields& fields) {
    fields.Optional("PickableItemTypeID", PickableItemTypeID);
    fields.Optional("MaxHP", MaxHP);
    fields.Optional("CurrentHp", CurrentHp);
}

void PickableHp::SetTransform(hf::SceneObject* transform) {
    _transform = transform ? hf::Ref<hf::SceneObject>(*transform) : hf::Ref<hf::SceneObject>();
}

void PickableHp::ApplyDamage(int damage) {
    // The count stops at zero: 2 less 5 gives 0, and the signal is raised even when nothing
    // changed.
    CurrentHp = std::max(0, CurrentHp - damage);
    _damaged.Raise();
}

void PickableHp::Heal(int amount) {
    CurrentHp = std::min(CurrentHp + amount, MaxHP);
    _healed.Raise();
}

float PickableHp::Percent() const {
    // A record without capacity counts as full, which also keeps the division below from a zero
    // divisor.
    if (MaxHP <= 0) return 1;
    return std::clamp(static_cast<float>(CurrentHp) / static_cast<float>(MaxHP), 0.f, 1.f);
}

}  // namespace hive
