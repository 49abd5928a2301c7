#pragma once
// The drone's gun with the drone perks applied.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class DroneCalculator : public PerkCalculator {
public:
    DroneCalculator(LevelPerkService& perkService, const DroneParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    /// Only a positive bonus unlocks the drone.
    bool IsUnlocked() const;
    /// A new copy of the drone's weapon with its reload, damage and bullets per shot scaled.
    WeaponParameters Weapon() const;

private:
    const DroneParameters& _parameters;
};

}  // namespace hive
