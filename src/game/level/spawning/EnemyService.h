#pragma once
// Puts enemies into the level at its spawn points.
#include "engine/core/Math.h"
#include "game/data/TypeIds.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

class IAreaContext;
class IEnemyFactory;
class IPlayerService;
class IStaticDataService;
class SpawnPoint;

/// Creates enemies through the enemy factory, spreads each group over the points nearest to the player
/// that the camera does not see, registers them and unregisters them when they die.
class EnemyService : public IEnemyService, public hf::Tracked {
public:
    static constexpr int MaxEnemiesInOneSpawnPoint = 3;
    static constexpr float VisibleSpawnOffset = 0.125f;

    EnemyService(IEnemyStorage& enemyStorage, IEnemyFactory& enemyFactory, IAreaContext& areaContext,
                 IStaticDataService& staticData, IPlayerService& playerService);

    hf::Signal<Enemy&>& EnemyKilled() override { return _enemyKilled; }
    IEnemyStorage& EnemyStorage() override { return _enemyStorage; }
    void SetEnemiesPower(float power) override { _enemiesPower = power; }
    float EnemiesPower() const { return _enemiesPower; }
    void OnEnemyKilled(Enemy& enemy) override { _enemyKilled.Raise(enemy); }
    std::vector<Enemy*> CreateEnemies(const EnemySpawnConfig& spawnConfig) override;
    std::vector<Enemy*> CreateEnemies(const std::vector<EnemySpawnConfig>& spawnConfigs) override;
    std::vector<Enemy*> CreateEnemies(const ManualSpawnZone::HardSpawner& config) override;

private:
    /// One point of a group's placement and the enemies placed there so far.
    struct SpawnPointsContainer {
        hive::SpawnPoint* SpawnPoint = nullptr;
        int Count = 0;
    };

    std::vector<SpawnPoint*> NearestPoints(int count);
    Enemy& CreateEnemy(EnemyTypeID typeID, hf::Vec3 position);
    void RemoveOnDeath(Enemy& enemy);

    IEnemyStorage& _enemyStorage;
    IEnemyFactory& _enemyFactory;
    IAreaContext& _areaContext;
    IStaticDataService& _staticData;
    IPlayerService& _playerService;
    float _enemiesPower = 1;
    hf::Signal<Enemy&> _enemyKilled;
};

}  // namespace hive
