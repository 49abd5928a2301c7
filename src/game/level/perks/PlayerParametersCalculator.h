#pragma once
// The player's perk-scaled maximum health and running speed.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class PlayerParametersCalculator : public PerkCalculator {
public:
    PlayerParametersCalculator(LevelPerkService& perkService, const hive::PlayerParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    /// Rounded up; the factor never falls below 0.1, so the maximum stays positive.
    int MaxHealth() const;
    /// The factor has the lower bound 0, so a large negative bonus stops the player.
    float MovementSpeed() const;

private:
    const hive::PlayerParameters& _parameters;
};

}  // namespace hive
