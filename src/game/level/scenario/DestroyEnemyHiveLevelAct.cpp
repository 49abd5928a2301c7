/*
 * Loads the hive act and its nested spawn settings, and offers the hive as the act's one highlight
 * target. The hive is a required field; the carrier type, the spawn settings and the notice are
 * optional.
 */
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"

#include "engine/assets/Fields.h"
#include "game/level/objects/EnemyHive.h"

namespace hive {

void UnlimitedEnemySpawnConfig::Describe(hf::Fields& fields) {
    fields.Optional("SpawnTimeRange", SpawnTimeRange);
    fields.Optional("SpawnConfigs", SpawnConfigs);
}

void DestroyEnemyHiveLevelAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Required("EnemyHive", EnemyHive);
    fields.Optional("EnemyWithDynamiteTypeID", EnemyWithDynamiteTypeID);
    fields.Optional("SpawnConfig", SpawnConfig);
    fields.Optional("NotificationOnDynamitePlaced", NotificationOnDynamitePlaced);
}

// The list has one entry even when the hive is gone, and that entry is then null.
std::optional<std::vector<IAimTarget*>> DestroyEnemyHiveLevelAct::HighlightTargetsList() const {
    return std::vector<IAimTarget*>{EnemyHive.TryGet()};
}

}  // namespace hive
