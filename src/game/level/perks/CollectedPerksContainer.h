#pragma once
// The perks collected in the running level and the chains that hold the weapon and skill slots.
#include <array>
#include <vector>

#include "game/data/PerkStaticData.h"

namespace hive {

class LevelPerkService;

/// Five slots for weapon chains and five for skill chains, each filled by the first perk of its chain.
class CollectedPerksContainer {
public:
    static constexpr int MaxSlots = 5;
    /// A chain per slot, null for an empty one, in the order of the chains' first perks.
    using Slots = std::array<const PerkChainStaticData*, MaxSlots>;

    explicit CollectedPerksContainer(LevelPerkService& perkService) : _perkService(perkService) {}

    bool HasPerk(const PerkStaticData* perk) const;
    /// Whether the perk's kind has a slot that is empty or holds its chain; throws for a perk of neither
    /// kind.
    bool CanAddPerk(const PerkStaticData* perk) const;
    /// Records a weapon or skill perk (also when its kind has no free slot) and gives its chain a slot
    /// when one is free; ignores null and perks of neither kind.
    void AddPerk(const PerkStaticData* perk);

    /// Every perk collected in this level, in order of collection.
    const std::vector<const PerkStaticData*>& CollectedPerks() const { return _collectedPerks; }
    PerkList CollectedList() const { return _collectedPerks; }
    const Slots& WeaponsSlots() const { return _weaponsSlots; }
    const Slots& SkillsSlots() const { return _skillsSlots; }

private:
    /// The slots of the perk's kind, or null for a perk of neither kind.
    Slots* SlotsFor(const PerkStaticData* perk);
    const Slots* SlotsFor(const PerkStaticData* perk) const;
    /// The index of the first slot that is empty or holds the chain, or -1.
    static int FreeSlot(const Slots& slots, PerkChainTypeID chain);

    LevelPerkService& _perkService;
    std::vector<const PerkStaticData*> _collectedPerks;
    Slots _weaponsSlots{};
    Slots _skillsSlots{};
};

}  // namespace hive
