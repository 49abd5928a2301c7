/*
 * Drives the spawner by hand-timed frames and checks when it asks for a group and how large that
 * group is. A test builds a level with one wave, activates the wave and then usually calls Frame;
 * the spawner weighs the clock and the live count and sends its requests to a service that records
 * them. Each recorded request raises the live count, so slots fill up although no enemy is
 * created. The count falls only when a test sets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "game/data/LevelStaticData.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/spawning/EnemySpawner.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive::test {
namespace {

/// A registry that only reports how many enemies live.
class CountingStorage : public IEnemyStorage {
public:
    hf::Signal<Enemy&>& OnEnemyAdded() override { return _signal; }
    hf::Signal<Enemy&>& OnEnemyRemoved() override { return _signal; }
    // Stays empty whatever the count says, so only EnemiesCount can tell the spawner how full the
    // scene is.
    const std::vector<hf::Ref<Enemy>>& Enemies() const override { return _none; }
    int EnemiesCount() const override { return live; }
    void AddEnemy(Enemy&) override {}
    void RemoveEnemy(Enemy&) override {}
    void Clean() override {}
    bool HasEnemyType(EnemyTypeID) const override { return false; }
    int live = 0;

private:
    hf::Signal<Enemy&> _signal;
    std::vector<hf::Ref<Enemy>> _none;
};

/// Records every group asked for; the live count grows by what was asked.
class RecordingService : public IEnemyService {
public:
    hf::Signal<Enemy&>& EnemyKilled() override { return _killed; }
    IEnemyStorage& EnemyStorage() override { return storage; }
    void SetEnemiesPower(float value) override { power = value; }
    void OnEnemyKilled(Enemy&) override {}
    // Goes through the list overload, so that both forms are recorded and counted alike.
    std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig& config) override {
        return CreateEnemies(std::vector<EnemySpawnConfig>{config});
    }
    std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>& configs) override {
        for (auto& c : configs) {
            groups.push_back(c);
            // Raised at once, so the next frame already sees the slots taken: 10 live and a
            // request for 2 make 12.
            storage.live += c.Amount;
        }
        // The caller gets no enemies back, however many it asked for.
        return {};
    }
    std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner&) override { return {}; }

    CountingStorage storage;
    std::vector<EnemySpawnConfig> groups;
    float power = 0;

private:
    hf::Signal<Enemy&> _killed;
};

/// A level with one Default wave whose only group is `amounts` of workers and soldiers.
LevelStaticData LevelWith(int minEnemies, int maxEnemies, std::vector<int> amounts, float cooldown) {
    LevelStaticData level;
    level.SceneName = "TestLevel";
    level.EnemiesConfiguration.EnemiesPower = 1.5f;
    EnemyWavePreset wave;
    wave.WaveTypeID = WaveTypeID::Default;
    wave.MinEnemiesOnScene = minEnemies;
    wave.MaxEnemiesOnScene = maxEnemies;
    EnemySpawnPreset preset;
    // As the wave's only preset with a weight above zero, it is the one that gets picked.
    preset.Probability = 1;
    preset.Cooldown = cooldown;
    EnemyTypeID types[] = {EnemyTypeID::SpiderWorker, EnemyTypeID::SpiderSoldier};
    // Types alternate by position: {5, 3} means five workers and three soldiers, and a third
    // amount would be workers again.
    for (size_t i = 0; i < amounts.size(); ++i) preset.Enemies.push_back({types[i % 2], amounts[i]});
    wave.Presets.push_back(preset);
    level.EnemiesConfiguration.EnemyWavePresets.push_back(wave);
    return level;
}

class EnemySpawnerTest : public ::testing::Test {
protected:
    void Frame(float seconds) {
        // The spawner has no other source of time here, so a frame of 0 seconds is one at which
        // the cooldown stands still.
        clock.deltaTime = seconds;
        spawner->Update();
    }
    void Make(LevelStaticData data) {
        // Stored in the fixture before the spawner is built from it, so the data lives at least as
        // long as the spawner.
        level = std::move(data);
        spawner = std::make_unique<EnemySpawner>(service, level, clock);
    }

    RecordingService service;
    hf::Time clock;
    LevelStaticData level;
    // Declared last and so destroyed first, while the service, clock and level it was built with
    // still exist.
    std::unique_ptr<EnemySpawner> spawner;
};

TEST_F(EnemySpawnerTest, AGroupIsCutToTheFreeSlotsAndTheRestOfItIsSkipped) {
    Make(LevelWith(0, 12, {5, 3}, 2));
    // Nothing but the constructor has run yet, so it is what hands the level's power to the
    // service.
    EXPECT_EQ(service.power, 1.5f);
    EXPECT_EQ(spawner->FreeEnemySlotsCount(), 0);  // no wave yet
    spawner->TryActivateWave(WaveTypeID::Default);
    // Leaves 12 - 10 = 2 slots: the five workers are cut to 2 and the three soldiers get no
    // request at all.
    service.storage.live = 10;
    EXPECT_EQ(spawner->FreeEnemySlotsCount(), 2);
    Frame(1);
    EXPECT_TRUE(service.groups.empty());  // the cooldown has not passed
    Frame(1);
    ASSERT_EQ(service.groups.size(), 1u);
    EXPECT_EQ(service.groups[0].EnemyTypeID, EnemyTypeID::SpiderWorker);
    EXPECT_EQ(service.groups[0].Amount, 2);
    // A full scene keeps the group due; it comes as soon as a slot is free.
    Frame(5);
    EXPECT_EQ(service.groups.size(), 1u);
    service.storage.live = 11;
    // The cooldown ran out during the full five seconds, so a tiny frame is enough once a slot is
    // free.
    Frame(0.01f);
    EXPECT_EQ(service.groups.size(), 2u);
}

TEST_F(EnemySpawnerTest, BelowTheMinimumAGroupComesEveryFrameWhateverTheCooldown) {
    Make(LevelWith(6, 20, {2}, 100));
    spawner->TryActivateWave(WaveTypeID::Default);
    // The live count goes 0, 2, 4, 6, with one group for each frame that starts below the minimum
    // of 6.
    for (int i = 0; i < 3; ++i) Frame(0);  // also at time scale 0
    EXPECT_EQ(service.groups.size(), 3u);
    EXPECT_EQ(service.storage.live, 6);
    // At 6 the minimum is met, so the cooldown of 100 seconds applies again and one second brings
    // nothing.
    Frame(1);
    EXPECT_EQ(service.groups.size(), 3u);
}

TEST_F(EnemySpawnerTest, WaveSwitches) {
    Make(LevelWith(0, 20, {1}, 3));
    spawner->TryActivateWave(WaveTypeID::Default);
    Frame(2);
    spawner->TryActivateWave(WaveTypeID::Default);  // keeps its due time
    // Had the second activation restarted the cooldown at 2 seconds, the group would be due at 5
    // and the next frame would bring none.
    EXPECT_EQ(spawner->TargetTime(), 3);
    Frame(1);
    EXPECT_EQ(service.groups.size(), 1u);
    spawner->TryActivateWave(WaveTypeID::Disabled);
    Frame(10);
    EXPECT_EQ(service.groups.size(), 1u);
    // One enemy lives out of 20 allowed, but without an active wave there are no slots to fill.
    EXPECT_EQ(spawner->FreeEnemySlotsCount(), 0);
    try {
        spawner->TryActivateWave(WaveTypeID::Goal3);
        ADD_FAILURE() << "no error";
    } catch (const hf::ArgumentError& e) {
        // The message must name both the wave and the level's scene, hence the catch instead of
        // EXPECT_THROW.
        EXPECT_EQ(std::string(e.what()), "No wave (Goal3) in TestLevel");
    }
    // The failed switch leaves the spawner disabled, as it was before the call.
    EXPECT_EQ(spawner->CurrentWavePreset(), nullptr);
}

TEST_F(EnemySpawnerTest, WeightsThatSumToZeroFindNoGroup) {
    LevelStaticData data = LevelWith(0, 20, {1}, 3);
    data.EnemiesConfiguration.EnemyWavePresets[0].Presets[0].Probability = 0;
    Make(data);
    // The error comes from the activation itself, before any frame, so the first group is already
    // picked there.
    EXPECT_THROW(spawner->TryActivateWave(WaveTypeID::Default), hf::ArgumentError);
}

}  // namespace
}  // namespace hive::test
