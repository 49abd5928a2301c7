#pragma once
// Hit points of the player and the enemies.
#include "engine/scene/Component.h"
#include "game/level/characters/IDamageable.h"

namespace hive {

/// Integer hit points of a figure, with a notification after every change.
class Health : public hf::Component, public IDamageable {
public:
    static constexpr int DefaultMaxValue = 100;

    void Describe(hf::Fields& fields) override;

    int MaxValue() const { return _maxValue; }
    int Value() const { return _value; }
    /// Value over maximum; a maximum of zero reads as empty, or full while any points remain.
    float Percent() const;
    bool IsAlive() const { return Percent() > 0; }
    bool CanDamage() const override { return Percent() > 0; }
    hf::SceneObject* Transform() const override;

    virtual void Init(int maxValue);
    /// Raises `Damaged` and `DamageRecieved` even for zero damage or a figure already at zero.
    void ApplyDamage(int damage) override;
    virtual void Heal(int heal);
    void AddMaxHealth(int cnt);
    /// Leaves the current value as it is, so it may stand above the new maximum.
    void RemoveMaxHealth(int cnt);

    hf::Signal<>& Initialized() { return _initialized; }
    hf::Signal<>& Damaged() override { return _damaged; }
    /// Carries the damage asked for, not the part that was removed.
    hf::Signal<int>& DamageRecieved() { return _damageRecieved; }
    hf::Signal<>& Healed() { return _healed; }
    hf::Signal<int>& MaxHealthAdded() { return _maxHealthAdded; }
    hf::Signal<int>& MaxHealthRemoved() { return _maxHealthRemoved; }

private:
    int _maxValue = DefaultMaxValue;
    int _value = 0;
    hf::Signal<> _initialized;
    hf::Signal<> _damaged;
    hf::Signal<int> _damageRecieved;
    hf::Signal<> _healed;
    hf::Signal<int> _maxHealthAdded;
    hf::Signal<int> _maxHealthRemoved;
};

}  // namespace hive
