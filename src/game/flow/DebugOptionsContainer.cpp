/*
 * Turns one number typed in the debug console into a stored progress, a save and a level load.
 * Reading and writing the option go to different places: the read takes the current level index,
 * the write changes the profile's progress.
 */
#include "game/flow/DebugOptionsContainer.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/flow/GameStateConductor.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

void DebugOptionsContainer::Constructor(ILevelManagerService& levelManager,
                                        IPersistenceProgressService& progressService,
                                        ISaveLoadService& saveLoadService,
                                        IGameStateConductor& gameStateConductor) {
    _levelManager = &levelManager;
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _gameStateConductor = &gameStateConductor;
}

// The console may show another number than the one just entered, since this reads the level
// manager's index.
int DebugOptionsContainer::GetSetLevelProgress() const {
    return _levelManager->CurrentLevelIndex();
}

void DebugOptionsContainer::SetSetLevelProgress(int value) {
    PlayerData* playerData = _progressService->GetPlayerData();
    // Thrown before anything is changed, so a call made too early leaves neither a save nor a
    // state change behind.
    if (!playerData) throw hf::InvalidOperationError("the profile is not loaded yet");
    // A progress outside the list would be stored and then break the level lookups.
    int last = std::max(_levelManager->LevelsCount() - 1, 0);
    // With 5 levels, 9 is stored as 4 and -2 as 0. An empty list gives 0, because the max above
    // keeps the upper bound from falling below the lower one.
    playerData->LevelsProgressData.LevelProgress = std::clamp(value, 0, last);
    _saveLoadService->SaveProgress();
    _gameStateConductor->EnterGameLoopState();
}

// The callbacks capture this object, so it must outlive the options it returns.
std::vector<hf::DebugOption> DebugOptionsContainer::DebugOptions() {
    return {{SetLevelProgressName, [this] { return GetSetLevelProgress(); },
             [this](int value) { SetSetLevelProgress(value); }}};
}

}  // namespace hive
