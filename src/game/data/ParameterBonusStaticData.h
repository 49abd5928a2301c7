#pragma once
// A lobby skill: a parameter bonus of one rarity, bought with gems.
#include <string>

#include "game/data/PerkStaticData.h"

namespace hive {

/// A data asset of the folder "StaticData/ParameterBonus".
struct ParameterBonusStaticData {
    ParameterBonusRareTypeID RareTypeID = ParameterBonusRareTypeID::Common;
    std::string Ico;  // sprite resource path
    PerkUpdateConfig ParameterBonusConfig;

    /// The skill id: the parameter plus 100 times the rarity. Saved in the collected skills.
    int TypeID() const {
        return static_cast<int>(ParameterBonusConfig.ParameterTypeID) + 100 * static_cast<int>(RareTypeID);
    }
    void Describe(hf::Fields& fields);
};

}  // namespace hive
