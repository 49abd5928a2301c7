/*
 * Decides from a list in the profile whether a tutorial may still be shown; Complete adds to that
 * list and saves. The active tutorial and the event signal belong to the service alone and are not
 * stored. Checking or completing a tutorial needs a loaded profile and throws without one.
 */
#include "game/profile/TutorialService.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

namespace {
std::vector<TutorialTypeID>& Showed(IPersistenceProgressService& progress) {
    PlayerData* playerData = progress.GetPlayerData();
    if (!playerData) throw hf::InvalidOperationError("there is no profile");
    return playerData->TutorialData.ShowedTutorials;
}
}  // namespace

TutorialService::TutorialService(IPersistenceProgressService& progress, ISaveLoadService& saveLoad)
    : _progress(progress), _saveLoad(saveLoad) {}

bool TutorialService::CanShow(TutorialTypeID typeID) const {
    auto& showed = Showed(_progress);
    return std::find(showed.begin(), showed.end(), typeID) == showed.end();
}

void TutorialService::Complete(TutorialTypeID typeID) {
    if (!CanShow(typeID)) return;
    Showed(_progress).push_back(typeID);
    _saveLoad.SaveProgress();
}

}  // namespace hive
