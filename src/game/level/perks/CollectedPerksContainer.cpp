/*
 * Sorts collected perks into weapon and skill slots by their dynamic type. A slot belongs to a
 * whole chain, so later perks of that chain reuse it. Slots are filled from the front and never
 * emptied, which the search in `FreeSlot` relies on.
 */
#include "game/level/perks/CollectedPerksContainer.h"

#include <algorithm>

#include "game/data/StaticDataService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"

namespace hive {

bool CollectedPerksContainer::HasPerk(const PerkStaticData* perk) const {
    // Compares addresses, so a perk counts as collected only if it is the very same static record.
    return std::find(_collectedPerks.begin(), _collectedPerks.end(), perk) != _collectedPerks.end();
}

bool CollectedPerksContainer::CanAddPerk(const PerkStaticData* perk) const {
    const Slots* slots = SlotsFor(perk);
    if (!slots) throw hf::InvalidOperationError("Something wrong");
    return FreeSlot(*slots, perk->ChainTypeID) >= 0;
}

void CollectedPerksContainer::AddPerk(const PerkStaticData* perk) {
    Slots* slots = SlotsFor(perk);
    if (!slots) return;
    int index = FreeSlot(*slots, perk->ChainTypeID);
    if (index >= 0)
        (*slots)[static_cast<size_t>(index)] =
            &_perkService.LevelLoopService().StaticData().ForPerkChain(perk->ChainTypeID);
    _collectedPerks.push_back(perk);
}

CollectedPerksContainer::Slots* CollectedPerksContainer::SlotsFor(const PerkStaticData* perk) {
    // A cast of null yields null, so a null perk falls through to the last return like a perk of
    // neither kind.
    if (dynamic_cast<const WeaponPerkStaticData*>(perk)) return &_weaponsSlots;
    if (dynamic_cast<const SkillsPerkStaticData*>(perk)) return &_skillsSlots;
    return nullptr;
}

const CollectedPerksContainer::Slots* CollectedPerksContainer::SlotsFor(const PerkStaticData* perk) const {
    if (dynamic_cast<const WeaponPerkStaticData*>(perk)) return &_weaponsSlots;
    if (dynamic_cast<const SkillsPerkStaticData*>(perk)) return &_skillsSlots;
    return nullptr;
}

int CollectedPerksContainer::FreeSlot(const Slots& slots, PerkChainTypeID chain) {
    // One pass is enough because no gap can come before a chain's slot: with chains in slots 0 and
    // 1, the second chain finds 1 and a new chain finds 2.
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i] || slots[i]->ChainTypeID == chain) return static_cast<int>(i);
    return -1;
}

}  // namespace hive
