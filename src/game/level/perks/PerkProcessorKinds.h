#pragma once
// The perk weapons that the perks controller can set up.
#include <memory>
#include <span>

#include "game/level/perks/IPerkProcessor.h"

namespace hive {

class PerkProgressCalculator;

/// One kind of perk weapon: whether the level's perks have unlocked it, and how a new one is made.
struct PerkProcessorKind {
    const char* Name;
    bool (*IsUnlocked)(PerkProgressCalculator& calculator);
    std::unique_ptr<IPerkProcessor> (*Make)();
};

/// In the order the controller checks them: laser strike, health regeneration, blades, drone.
std::span<const PerkProcessorKind> PerkProcessorKinds();

}  // namespace hive
