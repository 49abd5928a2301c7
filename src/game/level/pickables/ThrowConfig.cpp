/*
 * Binds an item kind and its throw arc to optional named fields.
 */
#include "game/level/pickables/ThrowConfig.h"

namespace hive {

void ItemSpawnConfig::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("ThrowPreset", ThrowPreset);
}

}  // namespace hive
