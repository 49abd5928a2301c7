/*
 * Ties the area calculators of a level to one perk service and to their base values, which come
 * from the static data and, for the weapon, from the weapons service, both reached through the
 * level loop.
 */
#include "game/level/perks/PerkProgressCalculator.h"

#include "game/data/StaticDataService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/profile/WeaponsService.h"

namespace hive {

namespace {
// A null result here makes the constructor of Weapons throw, so the whole calculator then fails to
// build.
std::shared_ptr<const WeaponParameters> EquippedWeaponParameters(LevelPerkService& perkService) {
    IWeaponsService& weapons = perkService.LevelLoopService().WeaponsService();
    return weapons.GetCurrenWeaponParameters(weapons.EquippedWeapon());
}

const DefaultParameters& Defaults(LevelPerkService& perkService) {
    return perkService.LevelLoopService().StaticData().Balance().DefaultParameters;
}
}  // namespace

// The perk service must already answer LevelLoopService() here, as the base values are fetched
// through it during construction. The laser and player calculators keep references to theirs, so
// the static data has to outlive this object.
PerkProgressCalculator::PerkProgressCalculator(LevelPerkService& perkService)
    : _perkService(perkService),
      Grenades(perkService,
               perkService.LevelLoopService().StaticData().GrenadeStaticData().GrenadeParameters),
      Weapons(perkService, EquippedWeaponParameters(perkService)),
      EnergeticAura(perkService, Defaults(perkService).Aura),
      LaserStrike(perkService, Defaults(perkService).LaserStrike),
      HealthRegeneration(perkService, Defaults(perkService).Player.Regeneration),
      BladesCalculator(perkService, Defaults(perkService).Blades),
      DroneCalculator(perkService, Defaults(perkService).Drone),
      PlayerParameters(perkService, Defaults(perkService).Player) {}

ILevelLoopService& PerkProgressCalculator::LevelLoopService() const {
    return _perkService.LevelLoopService();
}

IStaticDataService& PerkProgressCalculator::StaticData() const {
    return LevelLoopService().StaticData();
}

IWeaponsService& PerkProgressCalculator::WeaponsService() const {
    return LevelLoopService().WeaponsService();
}

}  // namespace hive
