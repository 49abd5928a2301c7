/*
 * Reads the zone's placements and spawn settings on top of those its base spawn point reads, and
 * switches its marker object off after the base has finished its own creation step.
 */
#include "game/level/area/ManualSpawnZone.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void ManualSpawnZone::HardSpawner::Describe(hf::Fields& fields) {
    fields.Required("PointTransform", PointTransform);
    fields.Required("EnemyTypeID", EnemyTypeID);
}

void ManualSpawnZone::Describe(hf::Fields& fields) {
    SpawnPoint::Describe(fields);
    fields.Optional("MarkEnemiesAsSleeping", MarkEnemiesAsSleeping);
    fields.Optional("Spawners", Spawners);
    fields.Optional("_spawnList", _spawnList);
    fields.Optional("_visualSpawnPrefab", _visualSpawnPrefab);
    fields.Optional("_hardSpawnersField", _hardSpawnersField);
}

void ManualSpawnZone::OnCreated() {
    SpawnPoint::OnCreated();
    // The object is optional, so a zone that names none skips this step.
    if (auto* field = _hardSpawnersField.TryGet()) field->SetActive(false);
}

}  // namespace hive
