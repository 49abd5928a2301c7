#pragma once
// The wave spawner of one level.
#include "game/data/TypeIds.h"

namespace hf {
struct Time;
}

namespace hive {

class IEnemyService;
struct EnemySpawnPreset;
struct EnemyWavePreset;
struct LevelStaticData;

/// Runs the level's active wave, once per running frame of the level loop: it keeps the live enemies
/// between the wave's minimum and maximum and sends a group drawn by weight at each cooldown.
class EnemySpawner {
public:
    /// Sets the service's enemy power to the level's; `time` is the clock whose scaled frame time it counts.
    EnemySpawner(IEnemyService& enemyService, const LevelStaticData& levelStaticData, const hf::Time& time);
    EnemySpawner(const EnemySpawner&) = delete;
    EnemySpawner& operator=(const EnemySpawner&) = delete;

    /// Switches to the level's first wave of this type; `Disabled` stops all wave spawning.
    void TryActivateWave(WaveTypeID waveTypeID);
    /// How many more enemies the active wave lets live; 0 without one.
    int FreeEnemySlotsCount() const;
    void Update();

    /// The active wave, or null.
    const EnemyWavePreset* CurrentWavePreset() const { return _currentWavePreset; }
    const EnemySpawnPreset* NextSpawnPreset() const { return _nextSpawnPreset; }
    /// Scaled seconds that the spawner has run with a wave, and the time at which the next group is due.
    float Time() const { return _time; }
    float TargetTime() const { return _targetTime; }

private:
    void SelectNextPreset();
    void Spawn();

    IEnemyService& _enemyService;
    const LevelStaticData& _levelStaticData;
    const hf::Time& _clock;
    const EnemyWavePreset* _currentWavePreset = nullptr;
    const EnemySpawnPreset* _nextSpawnPreset = nullptr;
    float _time = 0;
    float _targetTime = 0;
};

}  // namespace hive
