/*
 * Draws one slot of the collected perks. Init picks the filled or the empty look, UpdateSlot then
 * sets the pips, and the Play methods start an animator state by name.
 */
#include "game/ui/perks/PerkSlotView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Graphic.h"
#include "game/data/PerkStaticData.h"
#include "game/ui/widgets/GradeCounterView.h"

namespace hive {

void PerkSlotView::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_perkIn", _perkIn);
    fields.Required("_perkIco", _perkIco);
    fields.Required("_gradeCounterView", _gradeCounterView);
    fields.Constructor(this, &PerkSlotView::Constructor);
}

void PerkSlotView::Constructor(hf::AssetStore& assets) {
    _assets = &assets;
}

void PerkSlotView::Init(const hive::PerkChainStaticData* chain) {
    // The address itself matters: the slots container finds a chain's slot by comparing this
    // pointer.
    PerkChainStaticData = chain;
    if (chain) {
        _perkIn->SetActive(true);
        _gradeCounterView->Object().SetActive(true);
        if (!chain->ICO.empty()) _perkIco->SetSprite(_assets->Load<hf::Sprite>(chain->ICO));
        // The resting state of a filled slot; a later PlayNew or PlayAdd takes over from it. An
        // empty slot starts no animation.
        PlayActive();
    } else {
        _gradeCounterView->Object().SetActive(false);
        _perkIn->SetActive(false);
    }
}

void PerkSlotView::UpdateSlot(int level) {
    // Overrides what Init chose: at level 0 the pips go off even for a slot with a chain.
    _gradeCounterView->Object().SetActive(level > 0);
    _gradeCounterView->Show(level);
}

void PerkSlotView::PlayNew() {
    _animator->Play(NewState);
}

void PerkSlotView::PlayAdd() {
    _animator->Play(AddState);
}

void PerkSlotView::PlayActive() {
    _animator->Play(ActiveFreeState);
}

}  // namespace hive
