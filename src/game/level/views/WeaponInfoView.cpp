/*
 * Shows a weapon's bullet count and reload progress. The count changes only when the magazine
 * signal arrives, while the reload bar is polled every frame. Both read the weapon through a
 * reference that may have gone empty, and then leave the display as it is.
 */
#include "game/level/views/WeaponInfoView.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

void WeaponInfoView::Describe(hf::Fields& fields) {
    fields.Required("_reloadBackground", _reloadBackground);
    fields.Required("_reloadFiller", _reloadFiller);
    fields.Required("_magazineCounter", _magazineCounter);
}

void WeaponInfoView::Init(Weapon& weapon) {
    // Disconnects from the previous weapon while the reference still points to it.
    Unsubscribe();
    _weapon = &weapon;
    weapon.MagazineUpdated().Connect(this, &WeaponInfoView::OnMagazineUpdated);
    _isSubscribed = true;
    // The counter shows the full magazine from the start, not only after the first shot.
    OnMagazineUpdated();
}

void WeaponInfoView::Unsubscribe() {
    if (!_isSubscribed) return;
    if (auto* weapon = _weapon.TryGet())
        weapon->MagazineUpdated().Disconnect(this, &WeaponInfoView::OnMagazineUpdated);
    _isSubscribed = false;
}

void WeaponInfoView::OnMagazineUpdated() {
    if (auto* weapon = _weapon.TryGet())
        _magazineCounter->SetText(std::to_string(weapon->BulletsInMagazine()));
}

void WeaponInfoView::OnFrame() {
    auto* weapon = _weapon.TryGet();
    if (!weapon) return;
    if (!weapon->IsReloaded()) {
        _reloadBackground->SetActive(true);
        // Maps progress from 0..1 to 0.1..0.9 of the image: 0 gives 0.1, 0.5 gives 0.5 and 1 gives
        // 0.9.
        _reloadFiller->SetFillAmount(weapon->ReloadProgressValue() * 0.8f + 0.1f);
    } else if (_reloadBackground->ActiveSelf()) {
        _reloadBackground->SetActive(false);
    }
}

}  // namespace hive
