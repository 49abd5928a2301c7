/*
 * Holds the state of one tutorial step: Show activates the object and clears the completed flag,
 * and OnComplete sets the flag that TutorialShower polls and then hides the object.
 */
#include "game/ui/tutorials/TutorialViewer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"

namespace hive {

void TutorialViewer::Describe(hf::Fields& fields) {
    fields.Optional("BlockRayCastBeforeThisTutorial", BlockRayCastBeforeThisTutorial);
    fields.Optional("BlockRayCastBeforeNextTutorial", BlockRayCastBeforeNextTutorial);
    fields.Optional("_waitBeforeStart", _waitBeforeStart);
    fields.Constructor(this, &TutorialViewer::Constructor);
}

void TutorialViewer::Constructor(IStaticDataService& staticData) {
    _staticData = &staticData;
}

void TutorialViewer::Show() {
    Object().SetActive(true);
    // Cleared on each show, so a step shown a second time is waited for again.
    _isCompleted = false;
}

void TutorialViewer::OnComplete() {
    _isCompleted = true;
    Hide();
}

void TutorialViewer::Hide() {
    Object().SetActive(false);
}

}  // namespace hive
