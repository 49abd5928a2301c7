/*
 * Reads the scene's player spawn point, which must be given, and its optional other points.
 */
#include "game/level/area/SpawnPointsContainer.h"

#include "engine/assets/Fields.h"

namespace hive {

void SpawnPointsContainer::Describe(hf::Fields& fields) {
    fields.Required("_playerSpawnPoint", _playerSpawnPoint);
    fields.Optional("_spawnPoints", _spawnPoints);
}

}  // namespace hive
