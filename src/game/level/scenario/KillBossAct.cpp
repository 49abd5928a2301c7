/*
 * Describes the shared act fields, then adds the boss type, the one field marked required.
 */
#include "game/level/scenario/KillBossAct.h"

#include "engine/assets/Fields.h"

namespace hive {

void KillBossAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Required("BossTypeID", BossTypeID);
}

}  // namespace hive
