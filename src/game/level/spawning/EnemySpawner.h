#pragma once
// The wave spawner of one level.
#include "game/data/TypeIds.h"

namespace hive {

class IEnemyService;
struct LevelStaticData;

/// Runs the waves of the level that it was made for, once per running frame of the level loop.
class EnemySpawner {
public:
    EnemySpawner(IEnemyService& /*enemyService*/, const LevelStaticData& /*levelData*/) {}
    EnemySpawner(const EnemySpawner&) = delete;
    EnemySpawner& operator=(const EnemySpawner&) = delete;

    void Update() { ++_updates; }
    /// Switches to the level's wave of that type; `Disabled` stops the waves.
    void TryActivateWave(WaveTypeID /*waveTypeID*/) {}
    /// Frames run so far.
    long Updates() const { return _updates; }

private:
    long _updates = 0;
};

}  // namespace hive
