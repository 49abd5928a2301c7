/*
 * Adds an optional effects object to the base pickable and switches it off when the flight to the
 * player begins.
 */
#include "game/level/pickables/ExperienceItem.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void ExperienceItem::Describe(hf::Fields& fields) {
    PickableItem::Describe(fields);
    fields.Optional("_effects", _effects);
}

void ExperienceItem::OnItemMagnet() {
    PickableItem::OnItemMagnet();
    if (auto* effects = _effects.TryGet()) effects->SetActive(false);
}

}  // namespace hive
