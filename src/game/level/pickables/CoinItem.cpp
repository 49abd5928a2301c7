/*
 * Adds to the shared pickable behaviour that a coin's optional effects go off once it is drawn in
 * and that its sound plays when a throw ends.
 */
#include "game/level/pickables/CoinItem.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"

namespace hive {

void CoinItem::Describe(hf::Fields& fields) {
    PickableItem::Describe(fields);
    fields.Optional("_effects", _effects);
}

void CoinItem::OnItemMagnet() {
    PickableItem::OnItemMagnet();
    if (auto* effects = _effects.TryGet()) effects->SetActive(false);
}

void CoinItem::OnThrowFinished() {
    PickableItem::OnThrowFinished();
    SoundService().Coins();
}

}  // namespace hive
