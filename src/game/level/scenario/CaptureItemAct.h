#pragma once
// The act of capturing an item by standing next to it.
#include "engine/core/Ref.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class ItemForCapture;

/// Complete when the player has stood long enough in the item's capture radius.
class CaptureItemAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;
    std::optional<std::vector<IAimTarget*>> HighlightTargetsList() const override;

    hf::Ref<hive::ItemForCapture> ItemForCapture;
    bool ArrowAimLineEnabled = false;
};

}  // namespace hive
