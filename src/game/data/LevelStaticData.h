#pragma once
// The levels in play order, each with its scene, enemy waves, perk drop weights and reward tiers.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/TypeIds.h"

namespace hive {

/// A number of enemies of one type.
struct EnemySpawnConfig {
    hive::EnemyTypeID EnemyTypeID = hive::EnemyTypeID::Nothing;
    int Amount = 1;
    void Describe(hf::Fields& fields);
};

/// One group of a wave, its weight among the wave's groups and the wait before the next.
struct EnemySpawnPreset {
    std::vector<EnemySpawnConfig> Enemies;
    int Probability = 0;
    float Cooldown = 0;
    void Describe(hf::Fields& fields);
};

struct EnemyWavePreset {
    hive::WaveTypeID WaveTypeID = hive::WaveTypeID::Disabled;
    int MinEnemiesOnScene = 0;
    int MaxEnemiesOnScene = 0;
    std::vector<EnemySpawnPreset> Presets;
    void Describe(hf::Fields& fields);
};

struct EnemiesConfiguration {
    float EnemiesPower = 1;
    std::vector<EnemyWavePreset> EnemyWavePresets;
    void Describe(hf::Fields& fields);
};

/// The weight of one perk chain.
struct PerkDropData {
    hive::PerkChainTypeID PerkChainTypeID = hive::PerkChainTypeID::Damage;
    int Probability = 0;
    void Describe(hf::Fields& fields);
};

struct PerkDropPreset {
    int LevelUpNumber = 0;
    std::vector<PerkDropData> Datas;
    void Describe(hf::Fields& fields);
};

/// Perk chain weights: an override for a level-up number, else the default.
struct LevelPerkDropConfig {
    PerkDropPreset Default;
    std::vector<PerkDropPreset> Override;
    void Describe(hf::Fields& fields);
};

/// Coins and gems of one reward.
struct RewardContainer {
    int CoinsRewards = 0;
    int GemsRewards = 0;
    /// Scales both amounts, rounding half to even.
    void Mult(float mult);
    void Describe(hf::Fields& fields);
};

/// The three reward tiers of a level.
struct LevelRewardConfig {
    RewardContainer _firstReward;
    RewardContainer _secondReward;
    RewardContainer _thirdReward;
    /// The sum of the tiers that the completed share reaches (30, 60 and 100 per cent); a new record.
    RewardContainer GetRewardContainer(float completePercent) const;
    void Describe(hf::Fields& fields);
};

/// One level; a data asset referenced from the level list.
struct LevelStaticData {
    std::string SceneName;
    std::string LevelName;
    std::string ICO;  // sprite resource path
    hive::EnemiesConfiguration EnemiesConfiguration;
    LevelPerkDropConfig PerkDropConfig;
    LevelRewardConfig RewardConfig;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/Levels/LevelsList": level index i is entry i.
struct LevelListStaticData {
    std::vector<hf::AssetRef<LevelStaticData>> LevelsList;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
