/*
 * Reduces the health's repeated `Damaged` signal to a single `Die`, then stops listening.
 */
#include "game/level/characters/CharacterDeathControl.h"

#include "game/level/characters/Health.h"

namespace hive {

CharacterDeathControl::CharacterDeathControl(Health& health) : _health(&health) {
    health.Damaged().Connect(this, &CharacterDeathControl::OnDamaged);
}

CharacterDeathControl::~CharacterDeathControl() {
    if (Health* health = _health.TryGet())
        health->Damaged().Disconnect(this, &CharacterDeathControl::OnDamaged);
}

void CharacterDeathControl::Kill() {
    Health& health = *_health;
    health.ApplyDamage(health.Value());
}

void CharacterDeathControl::OnDamaged() {
    if (_isDead || _health->IsAlive()) return;
    // Set before `Die` is raised, so a listener that asks `IsDead` or deals further damage finds
    // the death already recorded.
    _isDead = true;
    _health->Damaged().Disconnect(this, &CharacterDeathControl::OnDamaged);
    _die();
}

}  // namespace hive
