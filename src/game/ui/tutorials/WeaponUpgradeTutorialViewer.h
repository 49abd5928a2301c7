#pragma once
// The tutorial step that waits for the upgrade of the equipped weapon.
#include "game/ui/tutorials/PressButtonTutorialViewer.h"

namespace hive {

class WeaponsMenu;

/// Lifts the upgrade button of the equipped weapon's card at show time.
class WeaponUpgradeTutorialViewer : public PressButtonTutorialViewer {
public:
    void Describe(hf::Fields& fields) override;
    void Show() override;

private:
    hf::Ref<WeaponsMenu> _weaponsMenu;
};

}  // namespace hive
