/*
 * Loads the capture act's item and arrow flag and offers the item as its one highlight target; the
 * entry is null once the item is gone.
 */
#include "game/level/scenario/CaptureItemAct.h"

#include "engine/assets/Fields.h"
#include "game/level/objects/ItemForCapture.h"

namespace hive {

void CaptureItemAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Required("ItemForCapture", ItemForCapture);
    fields.Optional("ArrowAimLineEnabled", ArrowAimLineEnabled);
}

std::optional<std::vector<IAimTarget*>> CaptureItemAct::HighlightTargetsList() const {
    return std::vector<IAimTarget*>{ItemForCapture.TryGet()};
}

}  // namespace hive
