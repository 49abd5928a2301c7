#pragma once
// How a perk names itself in messages and reports.
#include <string>

namespace hive {

struct PerkChainStaticData;
struct PerkStaticData;

struct PerkText {
    /// The chain's name and the perk's level in it: "Damage 2".
    static std::string Name(const PerkStaticData& perk, const PerkChainStaticData& chain);
};

}  // namespace hive
