/*
 * Lays out the skill collection as groups by rarity and scrolls to a given skill.
 * SkillsCollectionViewer asks the skill service for each group's skills, lets the group build its
 * slots, then adds up the group heights to size the scrolled content. Each group keeps its
 * collected slots in front by reordering them whenever Collected is raised. NavigateTo needs the
 * slots to exist, so InitContainers has to run before it.
 */
#include "game/ui/skills/SkillsCollectionViewer.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/skills/SkillSlotView.h"

namespace hive {

void RaredSkillsContainerView::Describe(hf::Fields& fields) {
    fields.Optional("RareTypeID", RareTypeID);
    fields.Required("_field", _field);
    fields.Required("_gridLayoutGroup", _gridLayoutGroup);
    fields.Required("_rareNameText", _rareNameText);
    fields.Optional("_lineHeight", _lineHeight);
    fields.Constructor(this, &RaredSkillsContainerView::Constructor);
}

void RaredSkillsContainerView::Constructor(IStaticDataService& staticData, IUIFactory& uiFactory,
                                           ISkillService& skillService) {
    _staticData = &staticData;
    _uiFactory = &uiFactory;
    _skillService = &skillService;
}

void RaredSkillsContainerView::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _skillService->Collected().Disconnect(this, &RaredSkillsContainerView::UpdateView);
}

// RareTypeID comes from the template and must be set by now, as it selects the title. A repeated
// Init rebuilds the slots but keeps the single subscription.
void RaredSkillsContainerView::Init(SkillList collection) {
    _collection = std::move(collection);
    _rareNameText->SetText(_staticData->Balance().DefaultParameters.SkillsBalance.GetRareName(RareTypeID));
    BuildSkillSlots();
    if (!_isSubscribed) {
        _skillService->Collected().Connect(this, &RaredSkillsContainerView::UpdateView);
        _isSubscribed = true;
    }
}

void RaredSkillsContainerView::BuildSkillSlots() {
    // Slots from an earlier build are destroyed first, so a rebuild does not show skills twice.
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet()) s->Object().Destroy();
    _createdSlots.clear();
    hf::SceneObject& grid = _gridLayoutGroup->Object();
    for (const auto& skill : _collection) {
        hf::SceneObject& made = _uiFactory->CreateSkillSlotView(grid);
        auto* slot = made.GetComponent<SkillSlotView>();
        if (!slot) {
            made.Destroy();
            throw hf::InvalidOperationError("the skill slot template has no SkillSlotView");
        }
        slot->Init(*skill, false);
        _createdSlots.emplace_back(slot);
    }
    // Three slots fill a row and a started row counts in full: 7 slots give ceil(7 / 3) = 3 rows,
    // or 937.5 at the default line height. The division must be in floating point, since integer
    // division would drop the last row.
    _height = std::ceil(static_cast<float>(_createdSlots.size()) / 3.f) * _lineHeight;
    hf::RectTransform& field = *_field;
    // The field is 100 taller than the rows, 1037.5 in that example, while Height() returns the
    // rows alone.
    field.SetSize({field.Size().x, _height + 100});
    // A layout element, if present, gets the same height, so that a parent layout working with
    // preferred heights agrees with the size set above.
    if (auto* element = field.Object().GetComponent<hf::LayoutElement>())
        element->SetPreferredHeight(_height + 100);
    UpdateView();
}

// Each collected slot moves to the front in creation order, so the last one moved ends up first:
// A, B, C with A and C collected become C, A, B. Uncollected slots keep their order, and running
// this again gives the same result.
void RaredSkillsContainerView::UpdateView() {
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet(); s && s->IsCollected()) s->Object().SetAsFirstSibling();
}

// Compares addresses, not type ids, so a copy of the record finds nothing.
SkillSlotView* RaredSkillsContainerView::TryGetSkillSlot(const ParameterBonusStaticData& skill) const {
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet(); s && s->SkillStaticData() == &skill) return s;
    return nullptr;
}

void SkillsCollectionViewer::Describe(hf::Fields& fields) {
    fields.Required("_raredSkillsContainers", _raredSkillsContainers);
    fields.Required("_contentTransfrom", _contentTransfrom);
    fields.Optional("_contentLayoutGroup", _contentLayoutGroup);
    fields.Optional("_addHeight", _addHeight);
    fields.Optional("_centerPositionY", _centerPositionY);
    fields.Optional("_navigationCurve", _navigationCurve);
    fields.Optional("_distancePerSecond", _distancePerSecond);
    fields.Constructor(this, &SkillsCollectionViewer::Constructor);
}

void SkillsCollectionViewer::Constructor(ISkillService& skillService) {
    _skillService = &skillService;
}

// Each group must be initialised before its Height() is read, because BuildSkillSlots computes it.
void SkillsCollectionViewer::InitContainers() {
    float height = _addHeight;
    for (auto& group : _raredSkillsContainers) {
        group->Init(_skillService->GetSortedByRare(group->RareTypeID));
        height += group->Height();
    }
    float spacing = _contentLayoutGroup ? _contentLayoutGroup->Spacing() : 0;
    // Spacing lies only between groups: two groups of 937.5 and 625 with spacing 20 and the
    // default 300 give 1882.5. The check for an empty list matters because size() - 1 is unsigned
    // and would wrap to a huge number.
    if (!_raredSkillsContainers.empty())
        height += spacing * static_cast<float>(_raredSkillsContainers.size() - 1);
    hf::RectTransform& content = *_contentTransfrom;
    content.SetSize({content.Size().x, height});
}

// Throws if no group has a slot for the record, before anything is played or moved.
void SkillsCollectionViewer::NavigateTo(const ParameterBonusStaticData& skill) {
    SkillSlotView* slot = nullptr;
    for (auto& group : _raredSkillsContainers)
        if ((slot = group->TryGetSkillSlot(skill))) break;
    if (!slot)
        throw hf::Error("can find needed skill slot for (skill " + std::to_string(skill.TypeID()) + ")");
    slot->PlayNewAnimation();
    // The grid places its slots lazily; the slot's place must be current before it is read.
    if (auto* rect = slot->Object().GetComponent<hf::RectTransform>()) rect->ResolvePath();
    hf::Vec3 local = _contentTransfrom->Object().InverseTransformPoint(slot->Object().Position());
    hf::RectTransform& content = *_contentTransfrom;
    hf::Vec2 position = content.AnchoredPosition();
    // Moves the content up by the slot's distance from its origin, less the centre offset: a local
    // y of -1500 with the default 1100 gives 400. The horizontal position is kept.
    content.SetAnchoredPosition({position.x, std::abs(local.y) - _centerPositionY});
}

}  // namespace hive
