#pragma once
// The enemy service: creates the level's enemies at its spawn points, registers them and relays kills.
#include <vector>

#include "engine/core/Signal.h"
#include "game/level/area/ManualSpawnZone.h"

namespace hive {

class Enemy;
class IEnemyStorage;
struct EnemySpawnConfig;

class IEnemyService {
public:
    virtual ~IEnemyService() = default;
    /// Raised with the enemy when it is killed, after it has left the storage.
    virtual hf::Signal<Enemy&>& EnemyKilled() = 0;
    virtual IEnemyStorage& EnemyStorage() = 0;
    /// The power that every enemy created from now on receives.
    virtual void SetEnemiesPower(float power) = 0;
    /// Called by a dying enemy after its drops and its own death event.
    virtual void OnEnemyKilled(Enemy& enemy) = 0;
    virtual std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig& spawnConfig) = 0;
    /// One group, spread over the spawn points nearest to the player that the camera does not see.
    virtual std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>& spawnConfigs) = 0;
    /// One enemy at the spawner's own place.
    virtual std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner& config) = 0;
};

}  // namespace hive
