#pragma once
// The orbiting blades: how many, how hard and how often.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class BladesCalculator : public PerkCalculator {
public:
    BladesCalculator(LevelPerkService& perkService, const BoomerangBladesParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    /// Only a positive bonus unlocks the blades.
    bool IsUnlocked() const;
    /// The base count plus the bonus rounded half to even; a negative bonus adds nothing.
    int Amount() const;
    /// Rounded half to even.
    int Damage() const;
    float Cooldown() const;

private:
    const BoomerangBladesParameters& _parameters;
};

}  // namespace hive
