/*
 * Lists the settings that every act kind shares, all as optional fields; a derived act such as
 * KillBossAct calls this before adding its own. StartObjectsDone is left out because it is state
 * set during play.
 */
#include "game/level/scenario/LevelScenarioAct.h"

#include "engine/assets/Fields.h"
#include "game/level/area/SpawnPoint.h"
#include "game/level/objects/ScenarioObject.h"

namespace hive {

void LevelScenarioAct::Describe(hf::Fields& fields) {
    fields.Optional("PreStartTime", PreStartTime);
    fields.Optional("IsVisibleTask", IsVisibleTask);
    fields.Optional("Description", Description);
    fields.Optional("EnemySpawnerWavePresetTypeID", EnemySpawnerWavePresetTypeID);
    fields.Optional("ObjectsToActivateOnStart", ObjectsToActivateOnStart);
    fields.Optional("ActivateSpawnPointsList", ActivateSpawnPointsList);
    fields.Optional("ObjectsToActivateOnComplete", ObjectsToActivateOnComplete);
    fields.Optional("FinishTaskEvents", FinishTaskEvents);
}

}  // namespace hive
