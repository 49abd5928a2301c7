/*
 * Keeps a running bonus sum per perk parameter, which AddPerkUpdateConfig raises and Get reads.
 */
#include "game/level/perks/PerkProgressData.h"

#include "engine/core/Error.h"

namespace hive {

namespace {
hf::ArgumentError NotFound(PerkParameterTypeID id) {
    return hf::ArgumentError("cant find " + std::to_string(static_cast<int>(id)) + " in data");
}
}  // namespace

PerkProgressData::PerkProgressData() {
    // Seeding the ids with 0 lets a lookup tell a parameter without perks from an unknown id,
    // which throws.
    for (PerkParameterTypeID id : hf::EnumValues<PerkParameterTypeID>()) _perkUpdateConfigs.emplace(id, 0.f);
}

void PerkProgressData::AddPerkUpdateConfig(const PerkUpdateConfig& updateConfig) {
    auto it = _perkUpdateConfigs.find(updateConfig.ParameterTypeID);
    if (it == _perkUpdateConfigs.end()) throw NotFound(updateConfig.ParameterTypeID);
    // Bonuses add up and don't compound: 0.2 and then 0.1 give 0.3.
    it->second += updateConfig.Value;
}

float PerkProgressData::Get(PerkParameterTypeID parameterTypeID) const {
    auto it = _perkUpdateConfigs.find(parameterTypeID);
    if (it == _perkUpdateConfigs.end()) throw NotFound(parameterTypeID);
    return it->second;
}

}  // namespace hive
