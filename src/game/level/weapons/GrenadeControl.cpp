/*
 * Keeps a list of launchers with no two of the same type and passes the per-frame Work call on to
 * them. Each launcher does its own timing and throwing; this class only creates them and hands
 * them the services they hold by reference, which must therefore outlive it.
 */
#include "game/level/weapons/GrenadeControl.h"

#include <algorithm>

#include "game/level/loop/ILevelLoopService.h"

namespace hive {

GrenadeControl::GrenadeControl(AttackControl& attackControl, IGameFactory& gameFactory,
                               ILevelLoopService& levelLoopService)
    : _levelLoopService(levelLoopService), _gameFactory(gameFactory), _attackControl(attackControl) {}

void GrenadeControl::AddGrenade(GrenadeTypeID grenadeTypeID) {
    // Without this check, a repeated unlock would add a second launcher and double that type's
    // throws.
    if (HasGrenade(grenadeTypeID)) return;
    _grenadeLaunchers.push_back(std::make_unique<GrenadeLauncher>(grenadeTypeID, _gameFactory, _attackControl,
                                                                  _levelLoopService.LevelPerkService()));
}

bool GrenadeControl::HasGrenade(GrenadeTypeID typeID) const {
    return std::any_of(_grenadeLaunchers.begin(), _grenadeLaunchers.end(),
                       [&](const auto& launcher) { return launcher->TypeID() == typeID; });
}

void GrenadeControl::Work() {
    // A launcher's throw never adds launchers, so the list stays put while it is walked.
    for (auto& launcher : _grenadeLaunchers) launcher->Work();
}

}  // namespace hive
