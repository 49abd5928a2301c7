#pragma once
// The laser strike from the spaceship: its chance, damage and number of lasers.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class SpaceshipLaserStrikeCalculator : public PerkCalculator {
public:
    SpaceshipLaserStrikeCalculator(LevelPerkService& perkService,
                                   const SpaceshipLaserStrikeParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    bool IsUnlocked() const;
    /// The base count plus the bonus rounded half to even; a negative bonus adds nothing.
    int Amount() const;
    /// Additive and capped at 0.9.
    float Chance() const;
    /// Not rounded.
    float Damage() const;

private:
    const SpaceshipLaserStrikeParameters& _parameters;
};

}  // namespace hive
