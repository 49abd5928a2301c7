#pragma once
// Every perk-scaled value of the running level, one calculator per area.
#include "game/level/perks/BladesCalculator.h"
#include "game/level/perks/DroneCalculator.h"
#include "game/level/perks/EnergeticAuraCalculator.h"
#include "game/level/perks/GrenadeParametersCalculator.h"
#include "game/level/perks/HealthRegenerationCalculator.h"
#include "game/level/perks/PlayerParametersCalculator.h"
#include "game/level/perks/SpaceshipLaserStrikeCalculator.h"
#include "game/level/perks/WeaponParametersCalculator.h"

namespace hive {

class ILevelLoopService;
class IStaticDataService;
class IWeaponsService;

/// Built with the level's perk service; reads the equipped weapon's parameters once, at construction, so
/// a weapon changed later in the level is not seen.
class PerkProgressCalculator {
public:
    explicit PerkProgressCalculator(LevelPerkService& perkService);
    PerkProgressCalculator(const PerkProgressCalculator&) = delete;
    PerkProgressCalculator& operator=(const PerkProgressCalculator&) = delete;

    hive::ILevelLoopService& LevelLoopService() const;
    IStaticDataService& StaticData() const;
    IWeaponsService& WeaponsService() const;

private:
    LevelPerkService& _perkService;

public:
    GrenadeParametersCalculator Grenades;
    WeaponParametersCalculator Weapons;
    EnergeticAuraCalculator EnergeticAura;
    SpaceshipLaserStrikeCalculator LaserStrike;
    HealthRegenerationCalculator HealthRegeneration;
    hive::BladesCalculator BladesCalculator;
    hive::DroneCalculator DroneCalculator;
    PlayerParametersCalculator PlayerParameters;
};

}  // namespace hive
