#pragma once
// The perks of the running level: the offer at each level-up, the collected perks and their bonus sums.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/LevelStaticData.h"
#include "game/level/perks/CollectedPerksContainer.h"
#include "game/level/perks/PerkProgressCalculator.h"
#include "game/level/perks/PerkProgressData.h"

namespace hive {

class ILevelLoopService;

/// One per level; nothing carries over to the next one. Everything it has collected stays readable, so a
/// player made anew in the same level can be set up with all of it.
class LevelPerkService {
public:
    static constexpr int PerksToChoose = 3;
    static constexpr int MaxDraws = 999;

    explicit LevelPerkService(ILevelLoopService& levelLoopService);
    LevelPerkService(const LevelPerkService&) = delete;
    LevelPerkService& operator=(const LevelPerkService&) = delete;

    /// Up to three perks of distinct chains, drawn by the weights of the drop preset in force.
    std::vector<const PerkStaticData*> GetRandomPerksToChoose();
    /// Throws for a perk collected already.
    void AddPerk(const PerkStaticData& perkStaticData);
    bool HasPerk(const PerkStaticData& perk) const { return _perksContainer.HasPerk(&perk); }
    bool CanAddPerk(const PerkStaticData& perk) const { return _perksContainer.CanAddPerk(&perk); }
    /// 0 for an empty slot, else the level in the chain of its furthest collected perk.
    int GetCurrentPerkChainLevel(const PerkChainStaticData* perkInSlot) const;
    /// The override for the current level-up number, else the default.
    const std::vector<PerkDropData>& GetPerkDropPreset() const;

    hive::PerkProgressData& PerkProgressData() { return _perkProgressData; }
    const hive::PerkProgressData& PerkProgressData() const { return _perkProgressData; }
    PerkProgressCalculator& ProgressCalculator() { return *_progressCalculator; }
    const CollectedPerksContainer& Container() const { return _perksContainer; }
    hive::ILevelLoopService& LevelLoopService() const { return _levelLoopService; }
    /// Chains of which a perk was collected, in order of their first perk.
    const std::vector<PerkChainTypeID>& UnlockedChains() const { return _unlockedChains; }

    hf::Signal<const PerkStaticData&> PerkAdded;
    hf::Signal<> Changed;
    hf::Signal<PerkChainTypeID> PerkChainUnlocked;
    hf::Signal<PerkParameterTypeID> ParameterUpdated;

private:
    hive::ILevelLoopService& _levelLoopService;
    hive::PerkProgressData _perkProgressData;
    CollectedPerksContainer _perksContainer;
    std::unique_ptr<PerkProgressCalculator> _progressCalculator;
    std::vector<PerkChainTypeID> _unlockedChains;
};

}  // namespace hive
