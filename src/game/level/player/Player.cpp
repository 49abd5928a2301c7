/*
 * Brings the player's parts to life in a fixed order and stops them on death or when the level no
 * longer needs them. Init sets up the controls, health, weapons, pickables and perks, then makes
 * the helpers that depend on them. Late frames run down the undead time, which
 * PlayerHealth::CanDamage reads.
 */
#include "game/level/player/Player.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/PerksController.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/player/PlayerAfterDamageWaiter.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/views/HealthView.h"
#include "game/level/weapons/AttackControl.h"

namespace hive {

void Player::Describe(hf::Fields& fields) {
    Character::Describe(fields);
    fields.Required("Visual", _visual);
    fields.Required("_healthView", _healthView);
    fields.Required("ControlHub", _controlHub);
    fields.Required("AttackControl", _attackControl);
    fields.Required("PickableCollector", _pickableCollector);
    fields.Required("AfterDamageWaiter", _afterDamageWaiter);
    fields.Required("PerksController", _perksController);
}

hive::PickableBag& Player::PickableBag() const {
    return PickableCollector().PickableBag();
}

hive::PickableThrower& Player::PickableThrower() const {
    if (!_pickableThrower) throw hf::InvalidOperationError(Object().Name() + " is not initialised");
    return *_pickableThrower;
}

PlayerUndeadControl& Player::UndeadControl() const {
    if (!_undeadControl) throw hf::InvalidOperationError(Object().Name() + " is not initialised");
    return *_undeadControl;
}

void Player::Init() {
    Character::Init();
    ControlHub().ActivateInputControl();
    // The waiter and SetPlayer below need the player's own kind of health, so another kind stops
    // Init here.
    auto* playerHealth = dynamic_cast<PlayerHealth*>(&Health());
    if (!playerHealth) throw hf::InvalidOperationError(Health().Object().Path() + " is non PlayerHealth");
    // Connects to WeaponEquipped before AttackControl is initialised, so a weapon equipped from
    // then on blinks too.
    AfterDamageWaiter().Init(*playerHealth, AttackControl());
    playerHealth->SetPlayer(*this);
    _knockBack = std::make_unique<KnockBackAfterLevelUp>(Object(), *LevelLoopService());
    AttackControl().Init();
    AttackControl().Activate();
    PickableCollector().Init(*this);
    PerksController().Init();
    _undeadControl = std::make_unique<PlayerUndeadControl>();
    _healthView->Init(Health());
    // Must follow the collector's Init, which makes the bag that PickableBag() hands over.
    _pickableThrower = std::make_unique<hive::PickableThrower>(Object(), *GameFactory(), *StaticData(),
                                                               PickableBag(), *SoundService());
}

void Player::OnDeath() {
    ControlHub().FullDeactivate();
    AttackControl().DeActivate();
    Character::OnDeath();
}

void Player::DeactivatePlayer() {
    ControlHub().FullDeactivate();
    AttackControl().DeActivate();
}

void Player::SetStartPosition(hf::Vec3 startPosition) {
    StartRoutine(HoldStartPosition(startPosition));
}

// Waits a frame before each placement and checks the time after it, so the point is set at least
// once. With frames of 0.1 s the remainder goes 0.15, 0.05, -0.05, which makes three placements.
hf::Routine Player::HoldStartPosition(hf::Vec3 startPosition) {
    float remaining = StartPositionTime;
    do {
        remaining -= GetTime().deltaTime;
        co_await hf::NextFrame{};
        Object().SetPosition(startPosition);
    } while (remaining > 0);
}

void Player::OnLateFrame() {
    // Tests the pointer itself because UndeadControl() throws on a late frame that comes before
    // Init.
    if (_undeadControl && _undeadControl->IsUndead) _undeadControl->Update(GetTime().deltaTime);
}

}  // namespace hive
