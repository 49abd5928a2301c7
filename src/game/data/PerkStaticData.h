#pragma once
// Perks and their chains: a chain holds the perks of its five levels, collected in this order.
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/TypeIds.h"

namespace hive {

/// One parameter change: percent parameters hold fractions (0.1 is 10 per cent), counts hold counts.
struct PerkUpdateConfig {
    PerkParameterTypeID ParameterTypeID = PerkParameterTypeID::Nothing;
    float Value = 0;
    void Describe(hf::Fields& fields);
};

/// A perk: its description and the parameter changes it adds when collected. Its class says which kind of
/// slot it fills.
struct PerkStaticData {
    virtual ~PerkStaticData() = default;
    hive::PerkChainTypeID ChainTypeID = PerkChainTypeID::Damage;
    std::string Description;
    std::vector<PerkUpdateConfig> UpdateConfigs;

    /// Turns the description tags into the fixed perk colours and line breaks.
    static std::string Replace(std::string text);
    std::string GetDescription() const { return Replace(Description); }
    void Describe(hf::Fields& fields);
};

/// A perk of a weapon chain: grenades, aura, blades, drone, laser strike.
struct WeaponPerkStaticData : PerkStaticData {};
struct EnergeticAuraPerkStaticData : WeaponPerkStaticData {};
struct GrenadePerkStaticData : WeaponPerkStaticData {};
/// A perk of a parameter chain.
struct SkillsPerkStaticData : PerkStaticData {};

using PerkList = std::span<const PerkStaticData* const>;

/// A data asset of the folder "StaticData/Perks": the perks of one chain by level.
struct PerkChainStaticData {
    hive::PerkChainTypeID ChainTypeID = PerkChainTypeID::Damage;
    std::string Name;
    std::string ICO;  // sprite resource path
    hf::AssetRef<PerkStaticData> FirstLevelPerk;
    hf::AssetRef<PerkStaticData> SecondLevelPerk;
    hf::AssetRef<PerkStaticData> ThirdLevelPerk;
    hf::AssetRef<PerkStaticData> FourthLevelPerk;
    hf::AssetRef<PerkStaticData> FifthLevelPerk;

    /// The five perks in level order.
    const std::vector<const PerkStaticData*>& AllPerks() const;
    /// The first perk in level order that is not collected, or null when all are.
    const PerkStaticData* TryGetActual(PerkList collectedList) const;
    bool HaveUncollected(PerkList collectedPerks) const;
    /// The perk's level in this chain (1 to 5), 0 when it is not in it.
    int GetLevel(const PerkStaticData* perk) const;
    /// The highest level among the perks, 1 when none is of this chain.
    int GetLevel(PerkList perks) const;
    void Describe(hf::Fields& fields);

private:
    mutable std::vector<const PerkStaticData*> _allPerks;
};

/// Reads perks as the class that their file names, so that a chain keeps each perk's kind.
void RegisterPerkData(hf::AssetStore& store);

}  // namespace hive
