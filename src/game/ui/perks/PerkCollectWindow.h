#pragma once
// The window of the perk choice after a level-up.
#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
}

namespace hive {

class PerkSelector;
class PerkSlotsContainerView;

/// The cards to choose from above the collected perks; the perk-collect state opens and hides it.
class PerkCollectWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;

    void Init();
    void Hide();

    PerkSelector& Selector() const { return *_perkSelector; }
    PerkSlotsContainerView& Slots() const { return *_perkSlotsContainerView; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<PerkSelector> _perkSelector;
    hf::Ref<PerkSlotsContainerView> _perkSlotsContainerView;
    hf::Ref<hf::SceneObject> _field;
};

}  // namespace hive
