/*
 * Delays a button step until the skill window has settled, then points the hand at one of its
 * slots. Show only prepares the step; OnFrame watches the window, runs the delay and calls the
 * base Show once. A choice made before that completes the step without a hand.
 */
#include "game/ui/tutorials/SkillCollectTutorialViewer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/profile/TutorialService.h"
#include "game/ui/skills/SkillsChooseWindow.h"

namespace hive {

void SkillCollectTutorialViewer::Describe(hf::Fields& fields) {
    PressButtonTutorialViewer::Describe(fields);
    fields.Required("_skillsWindow", _skillsWindow);
    fields.Optional("_timeToShow", _timeToShow);
    fields.Constructor(this, &SkillCollectTutorialViewer::Constructor);
}

void SkillCollectTutorialViewer::Constructor(ITutorialService& tutorialService) {
    _tutorialService = &tutorialService;
}

void SkillCollectTutorialViewer::Show() {
    // The player first watches the reels: the dimming lets touches through until the hand comes.
    FadePanel().SetBlocksRaycasts(false);
    Object().SetActive(true);
    _isCompleted = false;
    if (SkillsChooseWindow* window = _skillsWindow.TryGet()) window->DisableReroll();
}

void SkillCollectTutorialViewer::OnFrame() {
    if (_isShowed || _isCompleted) return;
    SkillsChooseWindow* window = _skillsWindow.TryGet();
    // Nothing is timed while the window reports itself active, so the delay begins on the first
    // frame after that.
    if (!window || window->IsActive()) return;
    if (window->IsCompleted) {
        OnComplete();
        return;
    }
    double now = GetTime().time;
    if (!_startTimeSet) {
        _startTime = now;
        _startTimeSet = true;
    }
    // With the default delay of 3, a start at 10.0 brings the hand at 13.0.
    if (now < _startTime + _timeToShow) return;
    // The base Show throws on more than one target, so the list is emptied before the slot goes
    // in.
    _targetElements.clear();
    hf::SceneObject* slot = window->GetRandomSkillSlot();
    // With no slot to offer, the next frame tries again.
    if (!slot) return;
    _targetElements.emplace_back(slot);
    FadePanel().SetBlocksRaycasts(true);
    PressButtonTutorialViewer::Show();
    _isShowed = true;
}

void SkillCollectTutorialViewer::OnDestroyed() {
    // Sent on destruction whether or not the hand was ever shown.
    _tutorialService->TutorialEvent(TutorialsEventTypeID::SkillWindowClosed);
}

}  // namespace hive
