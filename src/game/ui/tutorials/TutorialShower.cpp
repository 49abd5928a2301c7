/*
 * Runs one tutorial as a coroutine that goes through a list of viewers and then tells the tutorial
 * service that its kind is complete. The Constructor hides the viewers and subscribes to tutorial
 * events, which can lift the wait for the start condition. TutorialsChainController polls
 * NeedWait, calls TryStart, and then polls IsActive until the routine handle is cleared. Between
 * steps the routine switches the blocker object on or off as the viewers' flags ask.
 */
#include "game/ui/tutorials/TutorialShower.h"

#include <exception>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/data/StaticDataService.h"
#include "game/profile/TutorialService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/tutorials/SkillCollectTutorialViewer.h"
#include "game/ui/tutorials/TutorialViewer.h"

namespace hive {

void TutorialShower::Describe(hf::Fields& fields) {
    fields.Optional("_typeID", _typeID);
    fields.Optional("_tutorials", _tutorials);
    fields.Optional("_blocker", _blocker);
    fields.Optional("_startCondition", _startCondition);
    fields.Constructor(this, &TutorialShower::Constructor);
}

void TutorialShower::Constructor(ITutorialService& tutorialService, IStaticDataService& staticData,
                                 IUIFactory& uiFactory) {
    _tutorialService = &tutorialService;
    _staticData = &staticData;
    _uiFactory = &uiFactory;
    for (auto& viewer : _tutorials)
        if (TutorialViewer* v = viewer.TryGet()) v->Object().SetActive(false);
    // Raised here and lowered by OnEvent. A shower whose condition is Nothing starts without a
    // wait.
    _needWait = _startCondition != TutorialsEventTypeID::Nothing;
    if (!_isSubscribed) {
        _tutorialService->OnEvent().Connect(this, &TutorialShower::OnEvent);
        _isSubscribed = true;
    }
}

void TutorialShower::OnDestroyed() {
    // The flag is set together with the connection, so a shower whose Constructor never ran leaves
    // here before using the null service pointer.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _tutorialService->OnEvent().Disconnect(this, &TutorialShower::OnEvent);
}

void TutorialShower::OnEvent(TutorialsEventTypeID eventTypeID) {
    if (eventTypeID == _startCondition) _needWait = false;
}

bool TutorialShower::CanShow() const {
    return _tutorialService->CanShow(_typeID);
}

bool TutorialShower::NeedWait() const {
    return _needWait && EventCanCome();
}

bool TutorialShower::EventCanCome() const {
    switch (_startCondition) {
        case TutorialsEventTypeID::Nothing:
            return false;
        case TutorialsEventTypeID::SkillWindowClosed: {
            // The skill choice window raises it when its skill-collect step goes with it.
            hf::Canvas* root = _uiFactory->UiRoot();
            if (!root) return false;
            for (auto* viewer : root->Object().GetComponentsInChildren<SkillCollectTutorialViewer>(true))
                if (!viewer->IsDestroyed()) return true;
            return false;
        }
    }
    return false;
}

void TutorialShower::TryStart() {
    if (!CanShow()) {
        Object().Destroy();
        return;
    }
    _routine = StartRoutine(ShowRoutine());
}

hf::Routine TutorialShower::ShowRoutine() {
    for (auto& viewerRef : _tutorials) {
        TutorialViewer* viewer = viewerRef.TryGet();
        if (!viewer) continue;
        // The blocker is looked up again at each use, because its object may go while the routine
        // is suspended.
        if (hf::SceneObject* blocker = _blocker.TryGet())
            blocker->SetActive(viewer->BlockRayCastBeforeThisTutorial);
        co_await hf::Seconds{viewer->WaitBeforeStart()};
        if (hf::SceneObject* blocker = _blocker.TryGet()) blocker->SetActive(false);
        try {
            viewer->Show();
        } catch (const std::exception& e) {
            // A broken step is reported and passed over; waiting on it would hold the lobby for good.
            hf::Log::Error("tutorial step {} failed: {}", viewer->Object().Path(), e.what());
            // In the base class this sets the completed flag, so the wait below ends and the next
            // step follows.
            viewer->OnComplete();
        }
        // The reference is resolved on every check. A viewer that is destroyed counts as finished,
        // just like one that completes.
        co_await hf::Until([&viewerRef] {
            TutorialViewer* v = viewerRef.TryGet();
            return !v || v->IsDestroyed() || v->IsCompleted();
        });
        // The pointer taken before the wait may be stale by now, so it is fetched again before its
        // flag is read.
        viewer = viewerRef.TryGet();
        if (hf::SceneObject* blocker = _blocker.TryGet(); blocker && viewer)
            blocker->SetActive(viewer->BlockRayCastBeforeNextTutorial);
    }
    // Reached after the whole list has been passed, so a shower destroyed halfway does not record
    // its kind. An empty list gets here at once.
    _tutorialService->Complete(_typeID);
    _routine = {};
    Object().SetActive(false);
}

}  // namespace hive
