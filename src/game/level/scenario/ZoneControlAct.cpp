/*
 * Reads the zone and its optional notice text, and offers the zone for highlighting.
 */
#include "game/level/scenario/ZoneControlAct.h"

#include "engine/assets/Fields.h"
#include "game/level/objects/ZoneControlObject.h"

namespace hive {

void ZoneControlAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Required("Zone", Zone);
    fields.Optional("NotificationText", NotificationText);
}

// The list has one entry, which is null when the zone is gone.
std::optional<std::vector<IAimTarget*>> ZoneControlAct::HighlightTargetsList() const {
    return std::vector<IAimTarget*>{Zone.TryGet()};
}

}  // namespace hive
