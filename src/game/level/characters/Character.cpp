/*
 * Joins a figure's health, animator driver and death control into one life cycle. `Init` builds
 * the death control over the health and connects `OnDeath` to its `Die` signal, so damage that
 * empties the health ends in the death animation. Destroying the component removes that
 * connection.
 */
#include "game/level/characters/Character.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/animation/PersonageAnimatorController.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"

namespace hive {

void Character::Describe(hf::Fields& fields) {
    fields.Required("Health", _health);
    fields.Required("AnimatorController", _animatorController);
    fields.Constructor(this, &Character::Constructor);
}

void Character::Constructor(IGameFactory& gameFactory, IStaticDataService& staticData,
                            ILevelLoopService& levelLoopService, ISoundEffectService& soundService) {
    _gameFactory = &gameFactory;
    _staticData = &staticData;
    _levelLoopService = &levelLoopService;
    _soundService = &soundService;
}

void Character::OnDestroyed() {
    UnSubscribe();
}

Health& Character::Health() const {
    return *_health;
}

CharacterDeathControl& Character::DeathControl() const {
    if (!_deathControl) throw hf::InvalidOperationError(Object().Name() + " is not initialised");
    return *_deathControl;
}

void Character::Init() {
    // A second set-up must move the death handler to the new control, or the figure could never die.
    if (_deathControl) UnSubscribe();
    // The assignment destroys any earlier control, whose destructor stops listening to the health.
    // It precedes the animator's set-up, so `DeathControl()` no longer throws by then.
    _deathControl = std::make_unique<CharacterDeathControl>(Health());
    if (PersonageAnimatorController* animator = AnimatorController()) animator->Init(*this);
    Subscribe();
}

void Character::OnDeath() {
    if (PersonageAnimatorController* animator = AnimatorController())
        animator->DoAnimation(AnimationTypeId::Death);
}

void Character::Subscribe() {
    // The flag keeps connections paired: without it a repeated call would connect `OnDeath` twice.
    if (_isSubscribed) return;
    DeathControl().Die().Connect(this, &Character::OnDeath);
    _isSubscribed = true;
}

void Character::UnSubscribe() {
    if (!_isSubscribed) return;
    // Tests the pointer itself, because `DeathControl()` would throw on a figure that has no
    // control.
    if (_deathControl) _deathControl->Die().Disconnect(this, &Character::OnDeath);
    _isSubscribed = false;
}

}  // namespace hive
