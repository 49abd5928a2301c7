#include "game/level/pickables/PickableItem.h"

#include "engine/assets/Fields.h"

namespace hive {

void PickableItem::Describe(hf::Fields& fields) {
    fields.Required("TypeID", _typeID);
}

}  // namespace hive
