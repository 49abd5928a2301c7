/*
 * Joins the chain's name and the perk's level in it with a space.
 */
#include "game/ui/perks/PerkText.h"

#include "game/data/PerkStaticData.h"

namespace hive {

std::string PerkText::Name(const PerkStaticData& perk, const PerkChainStaticData& chain) {
    return chain.Name + " " + std::to_string(chain.GetLevel(&perk));
}

}  // namespace hive
