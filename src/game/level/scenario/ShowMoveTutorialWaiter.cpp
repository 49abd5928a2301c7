/*
 * Puts the move hint on the heads-up display and answers a polled question about it. StartTutorial
 * must run before IsCompleted can give true, since it creates the hint that IsCompleted reads.
 */
#include "game/level/scenario/ShowMoveTutorialWaiter.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/UIFactory.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/tutorials/MoveTutorial.h"

namespace hive {

ShowMoveTutorialWaiter::ShowMoveTutorialWaiter(GameHud& gameHud, IUIFactory& uiFactory)
    : _uiFactory(uiFactory), _gameHud(gameHud) {}

void ShowMoveTutorialWaiter::StartTutorial() {
    GameHud* hud = _gameHud.TryGet();
    // The display is held by a weak reference, so it may have been destroyed since construction.
    if (!hud) throw hf::InvalidOperationError("the heads-up display is gone");
    hf::SceneObject& hint = _uiFactory.CreateMoveTutorial(hud->Object());
    hint.SetLocalPosition(hf::Vec3(0));
    auto* tutorial = hint.GetComponent<MoveTutorial>();
    if (!tutorial) throw hf::InvalidOperationError("the move hint template has no MoveTutorial");
    _moveTutorial = tutorial;
    tutorial->ShowTutorial(hud->Joystick());
}

// Gives false before StartTutorial and again once the hint is destroyed.
bool ShowMoveTutorialWaiter::IsCompleted() const {
    auto* tutorial = _moveTutorial.TryGet();
    return tutorial && tutorial->IsCompleted;
}

}  // namespace hive
