/*
 * Walks the showers in list order, letting one finish before the next is looked at. For each it
 * waits until NeedWait is false, calls TryStart, publishes the running kind to the tutorial
 * service and waits for the routine to end.
 */
#include "game/ui/tutorials/TutorialsChainController.h"

#include "engine/assets/Fields.h"
#include "game/profile/TutorialService.h"
#include "game/ui/tutorials/TutorialShower.h"

namespace hive {

void TutorialsChainController::Describe(hf::Fields& fields) {
    fields.Optional("_tutorials", _tutorials);
    fields.Optional("_autoStart", _autoStart);
    fields.Constructor(this, &TutorialsChainController::Constructor);
}

void TutorialsChainController::Constructor(ITutorialService& tutorialService) {
    _tutorialService = &tutorialService;
}

void TutorialsChainController::OnStarted() {
    if (_autoStart) StartRoutine(ShowRoutine());
}

hf::Routine TutorialsChainController::ShowRoutine() {
    co_await hf::NextFrame{};
    co_await hf::NextFrame{};
    for (hf::Ref<TutorialShower> shower : _tutorials) {
        // A shower that destroyed itself (its kind was shown before, or its object went) is finished.
        auto gone = [&shower] { return !shower || shower->IsDestroyed(); };
        co_await hf::Until([&shower, &gone] { return gone() || !shower->NeedWait(); });
        if (gone()) continue;
        shower->TryStart();
        // TryStart destroys a shower that may not be shown, so it is checked again before IsActive
        // is asked.
        if (gone()) continue;
        if (shower->IsActive()) _tutorialService->SetActiveTutorial(shower->TypeID());
        co_await hf::Until([&shower, &gone] { return gone() || !shower->IsActive(); });
    }
    // With the list done, no kind stays marked as active.
    _tutorialService->SetActiveTutorial(TutorialTypeID::Nothing);
}

}  // namespace hive
