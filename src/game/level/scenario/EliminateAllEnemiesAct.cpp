/*
 * Loads the number of kills that the act asks for, after the base act's fields.
 */
#include "game/level/scenario/EliminateAllEnemiesAct.h"

#include "engine/assets/Fields.h"

namespace hive {

void EliminateAllEnemiesAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Optional("NeedKillCount", NeedKillCount);
}

}  // namespace hive
