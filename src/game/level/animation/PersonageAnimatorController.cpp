/*
 * Feeds a character's animator from two sides: `OnFrame` writes the tracked speed into the move
 * parameter, and `DoAnimation` turns a game request into parameter changes. `Init` stores the
 * owner and connects through the virtual `Subscribe`, while `OnUpdate` and `OnDeath` let a derived
 * driver add its own steps. Parameter names are hashed once and used as ids after that.
 */
#include "game/level/animation/PersonageAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Prefetch.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/SpeedTracker.h"

namespace hive {

const uint32_t PersonageAnimatorController::IsDeadId = hf::Animator::StringToHash("IsDead");
const uint32_t PersonageAnimatorController::AttackSpeedId = hf::Animator::StringToHash("AttackSpeed");

PersonageAnimatorController::PersonageAnimatorController()
    : _speedMoveId(hf::Animator::StringToHash("SpeedMove")),
      _attackId(hf::Animator::StringToHash("Attack")),
      _weaponTypeId(hf::Animator::StringToHash("WeaponType")),
      _levelUpId(hf::Animator::StringToHash("LevelUp")) {}

void PersonageAnimatorController::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_speedTracker", _speedTracker);
    fields.Optional("_speedMult", _speedMult);
    fields.Optional("_animationObserver", _animationObserver);
}

// The owner is stored first so that an override of `Subscribe` can already read it. A repeated
// `Init` calls `Subscribe` again, so overrides must tolerate that.
void PersonageAnimatorController::Init(Character& character) {
    _character = &character;
    Subscribe();
}

void PersonageAnimatorController::OnFrame() {
    // The two references, their targets and their life records lie apart: ask for all of them at once.
    hf::PrefetchBytes(_animator.Token().get(), sizeof(hf::LifeToken));
    hf::PrefetchBytes(_speedTracker.Token().get(), sizeof(hf::LifeToken));
    // The raw addresses serve as prefetch hints; the life check comes below, before the targets
    // are used.
    hf::PrefetchBytes(_animator.RawUnchecked(), sizeof(hf::Component));
    hf::PrefetchBytes(_speedTracker.RawUnchecked(), sizeof(SpeedTracker));
    // With the default multiplier of 0.25, a speed of 4 is written as 1. If either reference is
    // gone the write is skipped, but `OnUpdate` still runs.
    if (_animator && _speedTracker) _animator->SetFloat(_speedMoveId, _speedTracker->Speed() * _speedMult);
    OnUpdate();
}

void PersonageAnimatorController::DoAnimation(AnimationTypeId animationTypeId) {
    // Runs ahead of the switch for every request, so an unknown one also resets the attack
    // parameter before it throws.
    Animator().ResetTrigger(_attackId);
    switch (animationTypeId) {
        case AnimationTypeId::Attack:
            Animator().SetBool(_attackId, true);
            break;
        case AnimationTypeId::StopAttack:
            Animator().SetBool(_attackId, false);
            break;
        case AnimationTypeId::Death:
            // This is the value that a tracked speed of 1 would give in `OnFrame`.
            Animator().SetFloat(_speedMoveId, _speedMult);
            Animator().SetBool(IsDeadId, true);
            OnDeath();
            break;
        case AnimationTypeId::LevelUP:
            Animator().SetTrigger(_levelUpId);
            break;
        case AnimationTypeId::Win:
            // Win goes by name and not by a parameter id, so the animator needs a "Win" to fade
            // to.
            Animator().CrossFade("Win", 0.15f);
            break;
        default:
            throw hf::ArgumentOutOfRangeError("animationTypeId");
    }
}

void PersonageAnimatorController::SetWeaponType(float value) {
    Animator().SetFloat(_weaponTypeId, value);
}

void PersonageAnimatorController::SetAttackSpeed(float speedMult) {
    Animator().SetFloat(AttackSpeedId, speedMult);
}

void PersonageAnimatorController::SetSpeedAnimationMove(float speed) {
    Animator().SetFloat(_speedMoveId, speed);
}

}  // namespace hive
