/*
 * Builds one column per offered skill, spins the columns and reports the player's choice to the
 * window. Init stores the offer and fills the columns, then RollRoulette runs the Roll coroutine,
 * which waits for the columns to stop and turns the offered slots into buttons. For a re-roll the
 * window calls HideOldCollection, SetCollection, InitRouletteColumns and RollRoulette in that
 * order. The methods share _createdSlots, which holds only the offered slots, not the fillers.
 */
#include "game/ui/skills/SkillsChooseRoulette.h"

#include <algorithm>
#include <deque>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/skills/RouletteSkillsColumn.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseWindow.h"

namespace hive {

void SkillsChooseRoulette::Describe(hf::Fields& fields) {
    fields.Required("_field", _field);
    fields.Required("_columns", _columns);
    fields.Optional("_spinSound", _spinSound);
    fields.Optional("_stopSound", _stopSound);
    fields.Constructor(this, &SkillsChooseRoulette::Constructor);
}

void SkillsChooseRoulette::Constructor(IUIFactory& uiFactory, ISkillService& skillService,
                                       ISoundEffectService& soundEffectService) {
    _uiFactory = &uiFactory;
    _soundEffectService = &soundEffectService;
    _skillService = &skillService;
}

void SkillsChooseRoulette::Init(SkillsChooseWindow& window, const SkillList& collection) {
    _skillsChooseWindow = &window;
    SetCollection(collection);
    InitRouletteColumns();
}

// Creates a slot under _field with its content forced visible, so icon and text show even for a
// skill the player does not own. If the template lacks the component, the new object is destroyed
// before the throw, so no stray object stays in the scene.
SkillSlotView& SkillsChooseRoulette::MakeSlot(const ParameterBonusStaticData& skill) {
    hf::SceneObject& made = _uiFactory->CreateSkillSlotView(*_field);
    auto* slot = made.GetComponent<SkillSlotView>();
    if (!slot) {
        made.Destroy();
        throw hf::InvalidOperationError("the skill slot template has no SkillSlotView");
    }
    slot->Init(skill, true);
    return *slot;
}

void SkillsChooseRoulette::InitRouletteColumns() {
    _createdSlots.clear();
    // All columns start hidden, so an offer shorter than the column list leaves the extra ones
    // inactive, and Roll skips those.
    for (auto& column : _columns)
        if (RouletteSkillsColumn* c = column.TryGet()) c->Object().SetActive(false);
    // The smaller count wins: three skills and two columns offer two slots, two skills and three
    // columns leave one column hidden.
    size_t count = std::min(_selectedCollection.size(), _columns.size());
    for (size_t i = 0; i < count; ++i) {
        RouletteSkillsColumn& column = *_columns[i];
        column.Object().SetActive(true);
        SkillSlotView& offered = MakeSlot(*_selectedCollection[i]);
        offered.Clicked.Connect(this, &SkillsChooseRoulette::OnSlotChoosed);
        _createdSlots.emplace_back(&offered);
        // The offered slot goes in first, followed by the fillers, so it is at index 0 of the list
        // the column receives.
        std::vector<hf::SceneObject*> children{&offered.Object()};
        // Fillers are built like offered slots but get no Clicked handler and stay out of
        // _createdSlots, so they cannot be chosen, hidden or counted as the rarest.
        for (const auto& filler : _skillService->GerRandomSkills(4)) {
            SkillSlotView& slot = MakeSlot(*filler);
            hf::SceneObject& object = slot.Object();
            // A filler is only a picture: everything but its rectangle and images goes.
            for (hf::Component* component : object.GetComponents<hf::Component>())
                if (!dynamic_cast<hf::RectTransform*>(component) && !dynamic_cast<hf::Image*>(component))
                    component->Destroy();
            children.push_back(&object);
        }
        column.Init(children);
    }
}

// A call during a roll returns the handle of the running one, so its wait arguments have no
// effect.
hf::RoutineHandle SkillsChooseRoulette::RollRoulette(float preStartWait, float afterWait) {
    if (_routine.IsRunning()) return _routine;
    _routine = StartRoutine(Roll(preStartWait, afterWait));
    return _routine;
}

hf::Routine SkillsChooseRoulette::Roll(float preStartWait, float afterWait) {
    co_await hf::Seconds{preStartWait};
    for (auto& column : _columns)
        if (RouletteSkillsColumn* c = column.TryGet(); c && c->Object().ActiveInHierarchy()) c->Roll();
    // Resumes once no column reports itself active; a destroyed column counts as stopped and
    // cannot block the wait.
    co_await hf::Until([this] {
        return std::none_of(_columns.begin(), _columns.end(),
                            [](const hf::Ref<RouletteSkillsColumn>& c) { return c && c->IsActive(); });
    });
    co_await hf::Seconds{afterWait};
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet()) s->SetAsButton();
}

hf::Routine SkillsChooseRoulette::HideOldCollection() {
    std::vector<hf::Ref<SkillSlotView>> pending = _createdSlots;
    std::deque<hf::Ref<SkillSlotView>> queue;
    // Shuffles by moving a randomly drawn entry from pending to the queue until pending is empty,
    // so each slot appears exactly once.
    while (!pending.empty()) {
        size_t i = static_cast<size_t>(hf::Random::Looks().Range(0, static_cast<int>(pending.size())));
        queue.push_back(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Hides are staggered: three slots start at about 0, 0.1 and 0.2 seconds, with one more 0.1
    // second wait after the last.
    while (!queue.empty()) {
        hf::Ref<SkillSlotView> slot = queue.front();
        queue.pop_front();
        if (SkillSlotView* s = slot.TryGet()) s->Hide();
        co_await hf::Seconds{0.1};
    }
    // Waits for each slot's Deactivate, so the hide animation has to trigger that action for this
    // coroutine to finish. Destroyed slots count as hidden.
    co_await hf::Until([this] {
        return std::all_of(_createdSlots.begin(), _createdSlots.end(),
                           [](const hf::Ref<SkillSlotView>& s) { return !s || s->IsHided; });
    });
}

SkillSlotView& SkillsChooseRoulette::GetMostRareSlot() const {
    SkillSlotView* best = nullptr;
    for (auto& slot : _createdSlots) {
        SkillSlotView* s = slot.TryGet();
        if (!s || !s->SkillStaticData()) continue;
        // The strict comparison keeps the earlier slot on a tie: rarities 1, 3, 3 give the second
        // slot.
        if (!best || s->SkillStaticData()->RareTypeID > best->SkillStaticData()->RareTypeID) best = s;
    }
    if (!best) throw hf::Error("no find slot");
    return *best;
}

// Destroyed slots are filtered out before the draw, so the index always refers to a live one; null
// means none is left.
SkillSlotView* SkillsChooseRoulette::GetRandomSlot() const {
    std::vector<SkillSlotView*> live;
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet()) live.push_back(s);
    if (live.empty()) return nullptr;
    return live[static_cast<size_t>(hf::Random::Looks().Range(0, static_cast<int>(live.size())))];
}

// Disconnects from all live offered slots before telling the window, so a later click on another
// slot does not arrive here.
void SkillsChooseRoulette::OnSlotChoosed(const ParameterBonusStaticData& skill) {
    // One choice only.
    for (auto& slot : _createdSlots)
        if (SkillSlotView* s = slot.TryGet())
            s->Clicked.Disconnect(this, &SkillsChooseRoulette::OnSlotChoosed);
    if (SkillsChooseWindow* window = _skillsChooseWindow.TryGet()) window->OnSlotChoosed(skill);
}

}  // namespace hive
