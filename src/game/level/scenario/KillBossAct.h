#pragma once
// The act of killing a boss that the task brings in.
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

/// Complete when the boss of the type dies.
class KillBossAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;

    EnemyTypeID BossTypeID = EnemyTypeID::Nothing;
};

}  // namespace hive
