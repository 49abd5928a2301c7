#pragma once
// Health regeneration: how much the player heals and how often.
#include "game/level/perks/PerkCalculator.h"

namespace hive {

class HealthRegenerationCalculator : public PerkCalculator {
public:
    HealthRegenerationCalculator(LevelPerkService& perkService,
                                 const hive::PlayerParameters::RegenerationParameters& parameters)
        : PerkCalculator(perkService), _parameters(parameters) {}

    bool IsUnlocked() const;
    /// The bonus is the healed share of the perk-scaled maximum health; rounded up.
    int RegenerationHealthAmount() const;
    float Cooldown() const;

private:
    const hive::PlayerParameters::RegenerationParameters& _parameters;
};

}  // namespace hive
