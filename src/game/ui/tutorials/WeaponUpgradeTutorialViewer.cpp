/*
 * Picks the button to point at when the step is shown, by asking the weapons menu's card container
 * for the equipped weapon's upgrade button.
 */
#include "game/ui/tutorials/WeaponUpgradeTutorialViewer.h"

#include "engine/assets/Fields.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponsMenu.h"

namespace hive {

void WeaponUpgradeTutorialViewer::Describe(hf::Fields& fields) {
    PressButtonTutorialViewer::Describe(fields);
    fields.Optional("_weaponsMenu", _weaponsMenu);
}

void WeaponUpgradeTutorialViewer::Show() {
    // Emptied first, so a repeated show does not keep an earlier button.
    _targetElements.clear();
    if (WeaponsMenu* menu = _weaponsMenu.TryGet())
        if (hf::SceneObject* button = menu->CardsContainer().GetActiveCardUpgradeButton())
            _targetElements.emplace_back(button);
    PressButtonTutorialViewer::Show();
}

}  // namespace hive
