/*
 * Prepares the perk choice by filling the card row and the collected slots, and hides the window
 * through its animator.
 */
#include "game/ui/perks/PerkCollectWindow.h"

#include "engine/animation/Animator.h"
#include "game/ui/perks/PerkSelector.h"
#include "game/ui/perks/PerkSlotsContainerView.h"

namespace hive {

void PerkCollectWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_perkSelector", _perkSelector);
    fields.Required("_perkSlotsContainerView", _perkSlotsContainerView);
    fields.Required("_field", _field);
}

void PerkCollectWindow::Init() {
    _perkSelector->Init();
    _perkSlotsContainerView->InitSlots();
    // Lets the slots follow a perk picked while the window is still open; the first build above
    // does not depend on it.
    _perkSlotsContainerView->Subscribe();
    ScalePanel(*_field);
}

void PerkCollectWindow::Hide() {
    PlayHide(*_animator);
}

}  // namespace hive
