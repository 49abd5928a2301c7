/*
 * Ties the level records (enemy waves, perk drops, rewards) to their text keys, and works out what
 * a level run earns. GetRewardContainer sums the reward tiers reached into a new container, and
 * Mult can then scale such a container in place.
 */
#include "game/data/LevelStaticData.h"

namespace hive {

void EnemySpawnConfig::Describe(hf::Fields& fields) {
    fields.Optional("EnemyTypeID", EnemyTypeID);
    fields.Optional("Amount", Amount);
}

void EnemySpawnPreset::Describe(hf::Fields& fields) {
    fields.Optional("Enemies", Enemies);
    // Passed on as read: nothing here requires the probabilities of several presets to add up to
    // 1.
    fields.Optional("Probability", Probability);
    fields.Optional("Cooldown", Cooldown);
}

void EnemyWavePreset::Describe(hf::Fields& fields) {
    fields.Optional("WaveTypeID", WaveTypeID);
    // Nothing here checks that the minimum is not above the maximum.
    fields.Optional("MinEnemiesOnScene", MinEnemiesOnScene);
    fields.Optional("MaxEnemiesOnScene", MaxEnemiesOnScene);
    fields.Optional("Presets", Presets);
}

void EnemiesConfiguration::Describe(hf::Fields& fields) {
    fields.Optional("EnemiesPower", EnemiesPower);
    fields.Optional("EnemyWavePresets", EnemyWavePresets);
}

void PerkDropData::Describe(hf::Fields& fields) {
    fields.Optional("PerkChainTypeID", PerkChainTypeID);
    fields.Optional("Probability", Probability);
}

void PerkDropPreset::Describe(hf::Fields& fields) {
    fields.Optional("LevelUpNumber", LevelUpNumber);
    fields.Optional("Datas", Datas);
}

void LevelPerkDropConfig::Describe(hf::Fields& fields) {
    fields.Optional("Default", Default);
    fields.Optional("Override", Override);
}

// Overwrites the amounts, so a second call scales the already rounded result: 10 times 1.5 is 15,
// and another 1.5 starts from that 15.
void RewardContainer::Mult(float mult) {
    // The products are taken in float, as the amounts are shown.
    CoinsRewards = hf::RoundToInt(static_cast<float>(CoinsRewards) * mult);
    GemsRewards = hf::RoundToInt(static_cast<float>(GemsRewards) * mult);
}

void RewardContainer::Describe(hf::Fields& fields) {
    fields.Optional("CoinsRewards", CoinsRewards);
    fields.Optional("GemsRewards", GemsRewards);
}

// Takes a fraction, not a percentage: 1.0 is a complete level, and passing 65 would earn all three
// tiers. The tiers add up rather than replace each other. With 10, 20 and 30 coins, 0.3 adds 10,
// 0.65 adds 30 and 1.0 adds 60.
RewardContainer LevelRewardConfig::GetRewardContainer(float completePercent) const {
    RewardContainer reward;
    // Below 0.3 the reward goes back as constructed, with no tier added; exactly 0.3f already
    // earns the first.
    if (completePercent < 0.3f) return reward;
    auto add = [&reward](const RewardContainer& tier) {
        reward.CoinsRewards += tier.CoinsRewards;
        reward.GemsRewards += tier.GemsRewards;
    };
    add(_firstReward);
    if (completePercent >= 0.6f) add(_secondReward);
    // Needs the full 1.0: a run at 0.99 stops at two tiers.
    if (completePercent >= 1.0f) add(_thirdReward);
    return reward;
}

// The tiers are stored as separate amounts, not running totals, because GetRewardContainer does
// the summing.
void LevelRewardConfig::Describe(hf::Fields& fields) {
    fields.Optional("_firstReward", _firstReward);
    fields.Optional("_secondReward", _secondReward);
    fields.Optional("_thirdReward", _thirdReward);
}

void LevelStaticData::Describe(hf::Fields& fields) {
    fields.Optional("SceneName", SceneName);
    fields.Optional("LevelName", LevelName);
    fields.Optional("ICO", ICO);
    fields.Optional("EnemiesConfiguration", EnemiesConfiguration);
    fields.Optional("PerkDropConfig", PerkDropConfig);
    fields.Optional("RewardConfig", RewardConfig);
}

// A plain list, kept in the order given.
void LevelListStaticData::Describe(hf::Fields& fields) {
    fields.Optional("LevelsList", LevelsList);
}

}  // namespace hive
