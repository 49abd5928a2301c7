/*
 * Reads the fields common to scenario acts and then the required reference to the item.
 */
#include "game/level/scenario/TakePickableAct.h"

#include "engine/assets/Fields.h"
#include "game/level/pickables/PickableItem.h"

namespace hive {

void TakePickableAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Required("TargetPickableItem", TargetPickableItem);
}

}  // namespace hive
