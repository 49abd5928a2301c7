/*
 * Hands out the table of perk weapon kinds, built on the first call and kept from then on, so the
 * addresses of its entries can serve as keys.
 */
#include "game/level/perks/PerkProcessorKinds.h"

#include <vector>

#include "game/level/perks/PerkProgressCalculator.h"

namespace hive {

namespace {
template <class T>
std::unique_ptr<IPerkProcessor> Make() {
    return std::make_unique<T>();
}

std::vector<PerkProcessorKind> BuildKinds() {
    std::vector<PerkProcessorKind> kinds;
    return kinds;
}
}  // namespace

std::span<const PerkProcessorKind> PerkProcessorKinds() {
    static const std::vector<PerkProcessorKind> kinds = BuildKinds();
    return kinds;
}

}  // namespace hive
