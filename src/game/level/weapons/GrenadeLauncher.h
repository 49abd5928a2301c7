#pragma once
// One grenade type of the player: throws at a random enemy in the attack sphere whenever it has reloaded.
#include "game/data/TypeIds.h"

namespace hive {

class AttackControl;
class GrenadeParametersCalculator;
class IEnemy;
class IGameFactory;
class LevelPerkService;

/// Reads its cooldown every frame, so a perk that shortens it takes hold at once.
class GrenadeLauncher {
public:
    /// A new launcher starts reloaded.
    GrenadeLauncher(GrenadeTypeID grenadeTypeID, IGameFactory& gameFactory, AttackControl& attackControl,
                    LevelPerkService& levelPerkService);

    void Work();
    void TryThrowGrenade();
    void ThrowGrenade(IEnemy& target);

    GrenadeTypeID TypeID() const { return _typeID; }
    GrenadeParametersCalculator& Calculator() const;
    float ReloadTimer() const { return _reloadTimer; }

private:
    float _reloadTimer = 0;
    float _reloadCooldown = 0;
    LevelPerkService& _levelPerkService;
    IGameFactory& _gameFactory;
    AttackControl& _attackControl;
    GrenadeTypeID _typeID;
};

}  // namespace hive
