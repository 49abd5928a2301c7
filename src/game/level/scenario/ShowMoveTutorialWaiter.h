#pragma once
// Shows the move hint over the heads-up display and tells when the player has moved the stick.
#include "engine/core/Ref.h"

namespace hive {

class GameHud;
class IUIFactory;
class MoveTutorial;

class ShowMoveTutorialWaiter {
public:
    ShowMoveTutorialWaiter(GameHud& gameHud, IUIFactory& uiFactory);

    /// Makes the hint under the display and starts it on the display's stick.
    void StartTutorial();
    /// The hint still exists and has seen the stick move.
    bool IsCompleted() const;

private:
    hf::Ref<MoveTutorial> _moveTutorial;
    IUIFactory& _uiFactory;
    hf::Ref<GameHud> _gameHud;
};

}  // namespace hive
