#pragma once
// The spawn points of a level scene.
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/area/SpawnPoint.h"

namespace hive {

/// Lists the scene's player spawn point and its plain spawn points, as the scene's editing gathered them.
class SpawnPointsContainer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    PlayerSpawnPoint* GetPlayerSpawnPoint() const { return _playerSpawnPoint.TryGet(); }
    const std::vector<hf::Ref<SpawnPoint>>& SpawnPoints() const { return _spawnPoints; }

private:
    hf::Ref<PlayerSpawnPoint> _playerSpawnPoint;
    std::vector<hf::Ref<SpawnPoint>> _spawnPoints;
};

}  // namespace hive
