#include "game/level/perks/PerkProcessorKinds.h"

#include <vector>

#include "game/level/perks/BladesProcessor.h"
#include "game/level/perks/DroneProcessor.h"
#include "game/level/perks/HealthRegenerationProcessor.h"
#include "game/level/perks/LaserStrikeProcessor.h"
#include "game/level/perks/PerkProgressCalculator.h"

namespace hive {

namespace {
template <class T>
std::unique_ptr<IPerkProcessor> Make() {
    return std::make_unique<T>();
}

std::vector<PerkProcessorKind> BuildKinds() {
    std::vector<PerkProcessorKind> kinds;
    kinds.push_back({"LaserStrike", [](PerkProgressCalculator& c) { return c.LaserStrike.IsUnlocked(); },
                     &Make<LaserStrikeProcessor>});
    kinds.push_back({"HealthRegeneration",
                     [](PerkProgressCalculator& c) { return c.HealthRegeneration.IsUnlocked(); },
                     &Make<HealthRegenerationProcessor>});
    kinds.push_back({"Blades", [](PerkProgressCalculator& c) { return c.BladesCalculator.IsUnlocked(); },
                     &Make<BladesProcessor>});
    kinds.push_back({"Drone", [](PerkProgressCalculator& c) { return c.DroneCalculator.IsUnlocked(); },
                     &Make<DroneProcessor>});
    return kinds;
}
}  // namespace

std::span<const PerkProcessorKind> PerkProcessorKinds() {
    static const std::vector<PerkProcessorKind> kinds = BuildKinds();
    return kinds;
}

}  // namespace hive
