#include "game/flow/states/GameLoopState.h"

#include "game/ui/UIFactory.h"

namespace hive {

void GameLoopState::Enter() {
    _uiFactory.ResetContainers();
}

}  // namespace hive
