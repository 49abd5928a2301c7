#pragma once
// The summed parameter bonuses of the perks collected in the running level.
#include <map>

#include "game/data/PerkStaticData.h"

namespace hive {

/// One sum per parameter id, every id present from the start with 0.
class PerkProgressData {
public:
    PerkProgressData();

    /// Adds the value to its parameter's sum; throws for an id that is no parameter.
    void AddPerkUpdateConfig(const PerkUpdateConfig& updateConfig);
    /// The current sum of the parameter; throws for an id that is no parameter.
    float Get(PerkParameterTypeID parameterTypeID) const;

    /// By parameter id, which walks them in declaration order.
    const std::map<PerkParameterTypeID, float>& PerkUpdateConfigs() const { return _perkUpdateConfigs; }

private:
    std::map<PerkParameterTypeID, float> _perkUpdateConfigs;
};

}  // namespace hive
