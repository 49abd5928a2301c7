#pragma once
// The act of blowing up an enemy hive with dynamite.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/LevelStaticData.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class EnemyHive;

/// What a hive sends out while it stands: one of the records, at intervals drawn from the range.
struct UnlimitedEnemySpawnConfig {
    hf::Vec2 SpawnTimeRange{1, 3};
    std::vector<EnemySpawnConfig> SpawnConfigs;
    void Describe(hf::Fields& fields);
};

/// Complete when the hive is full of dynamite and blows up.
class DestroyEnemyHiveLevelAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;
    std::optional<std::vector<IAimTarget*>> HighlightTargetsList() const override;

    hf::Ref<hive::EnemyHive> EnemyHive;
    EnemyTypeID EnemyWithDynamiteTypeID = EnemyTypeID::BossSpiderQueen;
    UnlimitedEnemySpawnConfig SpawnConfig;
    LevelTextNotificationService::NotificationData NotificationOnDynamitePlaced;
};

}  // namespace hive
