#pragma once
// The act of holding a zone for a while.
#include <string>

#include "engine/core/Ref.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class ZoneControlObject;

/// Complete when the player has held the zone for its whole time.
class ZoneControlAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;
    std::optional<std::vector<IAimTarget*>> HighlightTargetsList() const override;

    hf::Ref<ZoneControlObject> Zone;
    /// The notice shown while the player holds the zone, in the level's own words ("<sec>" becomes the
    /// seconds left); empty keeps the task's own text.
    std::string NotificationText;
};

}  // namespace hive
