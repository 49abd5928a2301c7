/*
 * Offers random perks to choose from and records the chosen one. `GetRandomPerksToChoose` draws
 * chains from the preset for the current experience level and only reads the collected state.
 * `AddPerk` changes that state and raises its events in between, so the order of its steps decides
 * what a listener sees.
 */
#include "game/level/perks/LevelPerkService.h"

#include <algorithm>

#include "game/data/ProbabilityExtensions.h"
#include "game/data/StaticDataService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"

namespace hive {

// The container receives a service that is still under construction, so its constructor may only
// store the reference.
LevelPerkService::LevelPerkService(ILevelLoopService& levelLoopService)
    : _levelLoopService(levelLoopService),
      _perksContainer(*this),
      _progressCalculator(std::make_unique<PerkProgressCalculator>(*this)) {}

std::vector<const PerkStaticData*> LevelPerkService::GetRandomPerksToChoose() {
    std::vector<const PerkStaticData*> result;
    const std::vector<PerkDropData>& preset = GetPerkDropPreset();
    if (preset.empty()) return result;
    IStaticDataService& staticData = _levelLoopService.StaticData();
    PerkList collected = _perksContainer.CollectedList();
    std::vector<PerkChainTypeID> taken;
    // Skipped draws count too, so the loop ends even if the preset cannot fill the offer; the
    // result may then be shorter than `PerksToChoose` or empty.
    for (int draw = 0; draw < MaxDraws && result.size() < static_cast<size_t>(PerksToChoose); ++draw) {
        PerkChainTypeID chainId = PerkExtensions::GetRandomByProbability(preset);
        const PerkChainStaticData& chain = staticData.ForPerkChain(chainId);
        if (std::find(taken.begin(), taken.end(), chainId) != taken.end()) continue;
        if (!chain.HaveUncollected(collected)) continue;
        const PerkStaticData* next = chain.TryGetActual(collected);
        if (!next) continue;
        // A chain whose kind has no room is spent for this offer, so it is not drawn over and over.
        taken.push_back(chainId);
        if (!_perksContainer.CanAddPerk(next)) continue;
        result.push_back(next);
    }
    return result;
}

void LevelPerkService::AddPerk(const PerkStaticData& perkStaticData) {
    // Checked before anything changes, so a duplicate leaves the state as it was and raises no
    // event.
    if (_perksContainer.HasPerk(&perkStaticData))
        throw hf::ArgumentError(perkStaticData.Description + " was collected early");
    PerkChainTypeID chain = perkStaticData.ChainTypeID;
    if (std::find(_unlockedChains.begin(), _unlockedChains.end(), chain) == _unlockedChains.end()) {
        _unlockedChains.push_back(chain);
        // Raised before the perk is stored, so a listener does not find it among the collected
        // perks yet.
        PerkChainUnlocked.Raise(chain);
    }
    _perksContainer.AddPerk(&perkStaticData);
    for (const PerkUpdateConfig& config : perkStaticData.UpdateConfigs) {
        _perkProgressData.AddPerkUpdateConfig(config);
        // Raised once per config, when later configs of the same perk are not applied yet.
        ParameterUpdated.Raise(config.ParameterTypeID);
    }
    // By now the perk and all its configs are recorded, so listeners that recalculate their
    // values, such as the drone's, see the complete result.
    Changed.Raise();
    PerkAdded.Raise(perkStaticData);
}

int LevelPerkService::GetCurrentPerkChainLevel(const PerkChainStaticData* perkInSlot) const {
    // An empty slot holds null and counts as level 0.
    if (!perkInSlot) return 0;
    return perkInSlot->GetLevel(_perksContainer.CollectedList());
}

const std::vector<PerkDropData>& LevelPerkService::GetPerkDropPreset() const {
    int levelUp = _levelLoopService.ExperienceController().CurrentExperienceLevel();
    const LevelPerkDropConfig& config = _levelLoopService.CurrentLevelData().PerkDropConfig;
    // The first match wins. With overrides for levels 2 and 5, level 3 gets the default preset.
    for (const PerkDropPreset& preset : config.Override)
        if (preset.LevelUpNumber == levelUp) return preset.Datas;
    return config.Default.Datas;
}

}  // namespace hive
