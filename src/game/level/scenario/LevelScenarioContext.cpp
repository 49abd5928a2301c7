/*
 * Describes the act list, whose order gives the tasks their ids.
 */
#include "game/level/scenario/LevelScenarioContext.h"

#include "engine/assets/Fields.h"

namespace hive {

void LevelScenarioContext::Describe(hf::Fields& fields) {
    fields.Optional("ScenarioActs", _scenarioActs);
}

}  // namespace hive
