#pragma once
// A crystal of experience on the level.
#include "game/level/pickables/PickableItem.h"

namespace hive {

/// Small, medium or big by its type; collecting it feeds the level's experience.
class ExperienceItem : public PickableItem {
public:
    void Describe(hf::Fields& fields) override;
    void OnItemMagnet() override;

private:
    hf::Ref<hf::SceneObject> _effects;
};

}  // namespace hive
