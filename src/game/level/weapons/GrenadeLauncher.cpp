/*
 * A timer counts up to the cooldown, and once it gets there Work tries a throw at a random enemy
 * in reach. A throw sets the timer back to 0, while finding nobody sets it to RetryTimer.
 */
#include "game/level/weapons/GrenadeLauncher.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/GameFactory.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/GrenadeItem.h"

namespace hive {

namespace {
/// A launcher that found nobody tries again this long before its next full reload.
constexpr float RetryTimer = 0.1f;
}  // namespace

GrenadeLauncher::GrenadeLauncher(GrenadeTypeID grenadeTypeID, IGameFactory& gameFactory,
                                 AttackControl& attackControl, LevelPerkService& levelPerkService)
    : _levelPerkService(levelPerkService),
      _gameFactory(gameFactory),
      _attackControl(attackControl),
      _typeID(grenadeTypeID) {
    _reloadCooldown = Calculator().GetReloadCooldown(_typeID);
    _reloadTimer = _reloadCooldown;
}

GrenadeParametersCalculator& GrenadeLauncher::Calculator() const {
    return _levelPerkService.ProgressCalculator().Grenades;
}

void GrenadeLauncher::Work() {
    _reloadCooldown = Calculator().GetReloadCooldown(_typeID);
    // The timer stops at the cooldown. If a perk cuts the cooldown from 5 to 3 while the timer is
    // at 4, the timer steps down towards 3 but is not below it, so the throw is tried in this same
    // call.
    _reloadTimer = hf::MoveTowards(_reloadTimer, _reloadCooldown, _attackControl.GetTime().deltaTime);
    if (_reloadCooldown > _reloadTimer) return;
    TryThrowGrenade();
}

void GrenadeLauncher::TryThrowGrenade() {
    if (IEnemy* target = _attackControl.GetRandomEnemyInRadius()) {
        ThrowGrenade(*target);
        _reloadTimer = 0;
    } else {
        // With a cooldown of 5, the next try comes after 4.9 seconds.
        _reloadTimer = RetryTimer;
    }
}

void GrenadeLauncher::ThrowGrenade(IEnemy& target) {
    hf::SceneObject& made = _gameFactory.CreateGrenadeItem(_typeID, _attackControl.Object().Position());
    auto* grenade = made.GetComponent<GrenadeItem>();
    // The object already exists in the scene, so it is destroyed before the error leaves this
    // method.
    if (!grenade) {
        made.Destroy();
        throw hf::ArgumentError("the grenade's template has no grenade item");
    }
    // The grenade lands where the enemy stood at the throw; it does not follow.
    hf::Vec3 at = target.Transform()->Position();
    grenade->Throw({at.x, 0, at.z});
}

}  // namespace hive
