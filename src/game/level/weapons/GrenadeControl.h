#pragma once
// The player's grenade launchers, one per grenade type, worked every frame by the attack control.
#include <memory>
#include <vector>

#include "game/data/TypeIds.h"
#include "game/level/weapons/GrenadeLauncher.h"

namespace hive {

class AttackControl;
class IGameFactory;
class ILevelLoopService;

/// Launchers are only ever added: a grenade type once unlocked stays for the life of the player.
class GrenadeControl {
public:
    GrenadeControl(AttackControl& attackControl, IGameFactory& gameFactory,
                   ILevelLoopService& levelLoopService);

    /// Does nothing when a launcher of that type exists.
    void AddGrenade(GrenadeTypeID grenadeTypeID);
    bool HasGrenade(GrenadeTypeID typeID) const;
    /// Every launcher's work, in the order they were added.
    void Work();

    const std::vector<std::unique_ptr<GrenadeLauncher>>& Launchers() const { return _grenadeLaunchers; }

private:
    std::vector<std::unique_ptr<GrenadeLauncher>> _grenadeLaunchers;
    ILevelLoopService& _levelLoopService;
    IGameFactory& _gameFactory;
    AttackControl& _attackControl;
};

}  // namespace hive
