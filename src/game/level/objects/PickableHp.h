#pragma once
// How many items a hive has taken in, and how many fill it.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"
#include "game/level/characters/IDamageable.h"

namespace hf {
class Fields;
}

namespace hive {

/// Filled one item at a time; weapons never reach it.
class PickableHp : public hf::Tracked, public IDamageable {
public:
    PickableHp() = default;
    PickableHp(const PickableHp& other);
    PickableHp& operator=(const PickableHp& other);

    void Describe(hf::Fields& fields);

    hf::Signal<>& Damaged() override { return _damaged; }
    hf::Signal<>& Healed() { return _healed; }
    hf::SceneObject* Transform() const override { return _transform.TryGet(); }
    void SetTransform(hf::SceneObject* transform);
    bool CanDamage() const override { return true; }
    void ApplyDamage(int damage) override;
    /// Adds items up to `MaxHP` and raises `Healed`.
    void Heal(int amount);
    /// The share filled, in 0..1.
    float Percent() const;

    hive::PickableItemTypeID PickableItemTypeID = hive::PickableItemTypeID::Dynamite;
    int MaxHP = 3;
    int CurrentHp = 0;

private:
    hf::Ref<hf::SceneObject> _transform;
    hf::Signal<> _damaged;
    hf::Signal<> _healed;
};

}  // namespace hive
