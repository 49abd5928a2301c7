/*
 * Mirrors the level's collected perks as two rows of slots, weapons and skills. InitSlots creates
 * a view for each entry of the perk service's container, empty ones included. While subscribed,
 * each added perk throws both rows away, builds them anew from the container and animates the slot
 * that changed. The subscription flag keeps connecting and disconnecting paired, and destruction
 * ends the subscription.
 */
#include "game/ui/perks/PerkSlotsContainerView.h"

#include "engine/core/Error.h"
#include "game/data/StaticDataService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/perks/PerkSlotView.h"

namespace hive {

void PerkSlotsContainerView::Describe(hf::Fields& fields) {
    fields.Required("_weaponsSlotsField", _weaponsSlotsField);
    fields.Required("_skillsSlotsField", _skillsSlotsField);
    fields.Constructor(this, &PerkSlotsContainerView::Constructor);
}

void PerkSlotsContainerView::Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                                         IStaticDataService& staticData) {
    _uiFactory = &uiFactory;
    _levelLoopService = &levelLoopService;
    _staticData = &staticData;
}

void PerkSlotsContainerView::OnDestroyed() {
    UnSubscribe();
}

void PerkSlotsContainerView::Init() {
    InitSlots();
    Subscribe();
}

void PerkSlotsContainerView::InitSlots() {
    LevelPerkService& perks = _levelLoopService->LevelPerkService();
    auto build = [&](const CollectedPerksContainer::Slots& entries, hf::SceneObject& field,
                     std::vector<hf::Ref<PerkSlotView>>& views) {
        // Drops the references only; the old objects stay in the scene unless DestroySlots ran
        // before.
        views.clear();
        for (const PerkChainStaticData* entry : entries) {
            hf::SceneObject& made = _uiFactory->CreatePerkSlot(field);
            auto* view = made.GetComponent<PerkSlotView>();
            if (!view) throw hf::InvalidOperationError("the perk slot template has no PerkSlotView");
            // Looked up again by chain id, so that the view holds the same address that
            // OnPerkAdded compares with. A null entry makes an empty slot.
            view->Init(entry ? &_staticData->ForPerkChain(entry->ChainTypeID) : nullptr);
            view->UpdateSlot(perks.GetCurrentPerkChainLevel(entry));
            views.emplace_back(view);
        }
    };
    build(perks.Container().WeaponsSlots(), *_weaponsSlotsField, _weaponsSlots);
    build(perks.Container().SkillsSlots(), *_skillsSlotsField, _skillsSlots);
}

void PerkSlotsContainerView::Subscribe() {
    // A repeated call must not connect twice, or one added perk would rebuild the rows twice.
    if (_isSubscribed) return;
    _levelLoopService->LevelPerkService().PerkAdded.Connect(this, &PerkSlotsContainerView::OnPerkAdded);
    _isSubscribed = true;
}

void PerkSlotsContainerView::UnSubscribe() {
    // Makes the call harmless when nothing was connected, as at the destruction of a view that
    // never subscribed.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _levelLoopService->LevelPerkService().PerkAdded.Disconnect(this, &PerkSlotsContainerView::OnPerkAdded);
}

void PerkSlotsContainerView::OnPerkAdded(const PerkStaticData& perk) {
    const PerkChainStaticData& chain = _staticData->ForPerkChain(perk.ChainTypeID);
    // Picks the row to search: everything that is not a weapon perk is looked for among the
    // skills.
    bool isWeapon = dynamic_cast<const WeaponPerkStaticData*>(&perk) != nullptr;
    auto shows = [&](const std::vector<hf::Ref<PerkSlotView>>& views) -> PerkSlotView* {
        for (auto& view : views)
            if (PerkSlotView* v = view.TryGet(); v && v->PerkChainStaticData == &chain) return v;
        return nullptr;
    };
    // Has to be asked before the rebuild: afterwards the chain is in the row either way, and an
    // upgrade could not be told from a new chain.
    bool shownBefore = shows(isWeapon ? _weaponsSlots : _skillsSlots) != nullptr;
    DestroySlots();
    InitSlots();
    // The earlier views are on their way out, so the search runs again over the new ones.
    PerkSlotView* view = shows(isWeapon ? _weaponsSlots : _skillsSlots);
    // The perk service must have placed the chain in its container before it raises PerkAdded;
    // otherwise the rebuilt row has no slot for it.
    if (!view) throw hf::InvalidOperationError("no slot with " + perk.Description);
    if (shownBefore)
        view->PlayAdd();
    else
        view->PlayNew();
    // Shows the level of the perk just added: the second perk of a chain gives 2, whatever the
    // rebuild put there.
    view->UpdateSlot(chain.GetLevel(&perk));
}

// Leaves the emptied references in the lists; InitSlots clears them next.
void PerkSlotsContainerView::DestroySlots() {
    for (auto* views : {&_weaponsSlots, &_skillsSlots})
        for (auto& view : *views)
            if (PerkSlotView* v = view.TryGet()) {
                // Off at once, so that the row's layout does not hold the old slots until the frame ends.
                v->Object().SetActive(false);
                v->Object().Destroy();
            }
}

}  // namespace hive
