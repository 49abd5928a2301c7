#include "game/level/scenario/LevelScenarioAct.h"

#include "engine/assets/Fields.h"
#include "game/level/area/SpawnPoint.h"

namespace hive {

void LevelScenarioAct::Describe(hf::Fields& fields) {
    fields.Optional("PreStartTime", PreStartTime);
    fields.Optional("IsVisibleTask", IsVisibleTask);
    fields.Optional("Description", Description);
    fields.Optional("EnemySpawnerWavePresetTypeID", EnemySpawnerWavePresetTypeID);
    fields.Optional("ActivateSpawnPointsList", ActivateSpawnPointsList);
    fields.Optional("FinishTaskEvents", FinishTaskEvents);
}

}  // namespace hive
