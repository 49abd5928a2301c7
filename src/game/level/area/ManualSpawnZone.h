#pragma once
// A fixed set of enemy placements that a level task releases.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/LevelStaticData.h"
#include "game/level/area/SpawnPoint.h"

namespace hive {

/// Enemies stand ready at marked places; toggling the zone from a task creates them.
class ManualSpawnZone : public SpawnPoint {
public:
    /// One fixed placement: this enemy type at this transform.
    struct HardSpawner {
        hf::Ref<hf::SceneObject> PointTransform;
        hive::EnemyTypeID EnemyTypeID = hive::EnemyTypeID::Nothing;
        void Describe(hf::Fields& fields);
    };

    void Describe(hf::Fields& fields) override;
    /// The markers stay in the scene, switched off.
    void OnCreated() override;

    bool MarkEnemiesAsSleeping = false;
    std::vector<HardSpawner> Spawners;

private:
    std::vector<EnemySpawnConfig> _spawnList;
    hf::TemplateRef<hf::SceneObject> _visualSpawnPrefab;
    hf::Ref<hf::SceneObject> _hardSpawnersField;
};

}  // namespace hive
