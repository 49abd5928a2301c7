/*
 * Makes the player's model and weapons flicker between their own material and a damaged one after
 * a hit. Init gathers a container for each live renderer and connects to the health and the attack
 * control; an equipped weapon adds its renderers to the same list. A hit turns its damage into a
 * blink length and starts the Blink routine, which swaps the whole list through ShowAll.
 */
#include "game/level/player/PlayerAfterDamageWaiter.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

// Remembers as default whatever material the renderer wears at this moment, so SetDefault can
// bring back only that one.
PlayerAfterDamageWaiter::MaterialContainer::MaterialContainer(hf::Renderer& renderer,
                                                              std::shared_ptr<const hf::Material> damaged)
    : _renderer(&renderer), _default(renderer.SharedMaterial()), _damaged(std::move(damaged)) {}

void PlayerAfterDamageWaiter::MaterialContainer::SetDefault() {
    // The renderer may be destroyed before its container is dropped; the swap is then skipped.
    if (hf::Renderer* renderer = _renderer.TryGet()) renderer->SetMaterial(_default);
}

void PlayerAfterDamageWaiter::MaterialContainer::SetDamage() {
    if (hf::Renderer* renderer = _renderer.TryGet()) renderer->SetMaterial(_damaged);
}

void PlayerAfterDamageWaiter::Describe(hf::Fields& fields) {
    fields.Required("_damagedMaterial", _damagedMaterial);
    fields.Optional("_afterDamageWaitTime", _afterDamageWaitTime);
    fields.Optional("_glowDelayCurve", _glowDelayCurve);
    fields.Optional("_glowDelay", _glowDelay);
    fields.Required("_renderers", _renderers);
}

void PlayerAfterDamageWaiter::Init(PlayerHealth& playerHealth, AttackControl& attackControl) {
    // Must run before the references below are overwritten, because it disconnects through the old
    // ones; a second Init would otherwise leave the former health and weapons connected.
    Unsubscribe();
    _playerHealth = &playerHealth;
    _attackControl = &attackControl;
    _player = playerHealth.Object().GetComponent<Player>();
    playerHealth.DamageRecieved().Connect(this, &PlayerAfterDamageWaiter::OnDamageReceived);
    attackControl.WeaponEquipped().Connect(this, &PlayerAfterDamageWaiter::OnWeaponEquipped);
    _isSubscribed = true;
    _materialContainers.clear();
    for (auto& renderer : _renderers)
        if (hf::Renderer* r = renderer.TryGet())
            _materialContainers.emplace_back(*r, _damagedMaterial.Shared());
}

void PlayerAfterDamageWaiter::OnWeaponEquipped(Weapon& weapon) {
    for (auto& renderer : weapon.Renderers())
        if (hf::Renderer* r = renderer.TryGet())
            _materialContainers.emplace_back(*r, _damagedMaterial.Shared());
}

void PlayerAfterDamageWaiter::OnDestroyed() {
    Unsubscribe();
}

// Either source may be gone before this component, so each is looked up on its own. The flag makes
// a repeated call do nothing.
void PlayerAfterDamageWaiter::Unsubscribe() {
    if (!_isSubscribed) return;
    if (PlayerHealth* health = _playerHealth.TryGet())
        health->DamageRecieved().Disconnect(this, &PlayerAfterDamageWaiter::OnDamageReceived);
    if (AttackControl* attack = _attackControl.TryGet())
        attack->WeaponEquipped().Disconnect(this, &PlayerAfterDamageWaiter::OnWeaponEquipped);
    _isSubscribed = false;
}

void PlayerAfterDamageWaiter::OnDamageReceived(int damage) {
    if (!_playerHealth->IsAlive()) return;
    // Only one blink may run, or two routines would swap the same materials against each other.
    // The new one begins by showing the damaged material, whatever phase the old one stopped in.
    StopRoutine(_blinkRoutine);
    // The cast keeps the fraction: a hit of 3 gives 0.3 and, with a wait time of 3, a blink of 0.9
    // s. Hits of 10 and more all give the full 3 s.
    float power = std::clamp(static_cast<float>(damage) / 10.f, 0.f, 1.f);
    _blinkRoutine = StartRoutine(Blink(power));
}

void PlayerAfterDamageWaiter::ShowAll(bool damaged) {
    for (auto& container : _materialContainers) damaged ? container.SetDamage() : container.SetDefault();
}

hf::Routine PlayerAfterDamageWaiter::Blink(float power) {
    float timer = 0, progress = 0;
    bool visible = false;
    float delay = _glowDelay * _glowDelayCurve.Evaluate(0);
    ShowAll(true);
    float length = _afterDamageWaitTime * power;
    while (progress < 1) {
        float dt = GetTime().deltaTime;
        timer += dt;
        // A blink of no length (a hit of 0) ends at once rather than dividing zero by zero.
        progress = length > 0 ? std::clamp(timer / length, 0.f, 1.f) : 1.f;
        delay -= dt;
        if (delay < 0) {
            ShowAll(!visible);
            visible = !visible;
            // The curve is read at the current progress, so its shape sets the rhythm: a value of
            // 0.2 with a glow delay of 0.5 puts the next swap 0.1 s away.
            delay = _glowDelay * _glowDelayCurve.Evaluate(progress);
        }
        co_await hf::EndOfFrame{};
    }
    // The loop can end in either phase, so the default materials are put back explicitly.
    ShowAll(false);
}

}  // namespace hive
