#pragma once
// The act of picking up one item placed in the scene.
#include "engine/core/Ref.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class PickableItem;

/// Complete when the player collects the item.
class TakePickableAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;

    hf::Ref<PickableItem> TargetPickableItem;
};

}  // namespace hive
