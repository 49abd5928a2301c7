#pragma once
// The act of killing a number of the level's enemies.
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

/// Complete after `NeedKillCount` kills of any of the level's enemies.
class EliminateAllEnemiesAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;
    int NeedKillCount = 0;
};

}  // namespace hive
