#pragma once
// The one death of a figure.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hive {

class Health;

/// Watches a figure's health and raises `Die` once, on the first damage that finds it at zero.
class CharacterDeathControl : public hf::Tracked {
public:
    explicit CharacterDeathControl(Health& health);
    ~CharacterDeathControl() override;
    CharacterDeathControl(const CharacterDeathControl&) = delete;
    CharacterDeathControl& operator=(const CharacterDeathControl&) = delete;

    bool IsDead() const { return _isDead; }
    hf::Signal<>& Die() { return _die; }
    /// Deals the remaining hit points through the health's own damage rule, whether or not it can be hurt.
    void Kill();

private:
    void OnDamaged();

    hf::Ref<Health> _health;
    bool _isDead = false;
    hf::Signal<> _die;
};

}  // namespace hive
