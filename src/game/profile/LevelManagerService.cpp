/*
 * Keeps a pointer to the selected level and compares it by identity with the entries of the static
 * level list. Winning raises the stored progress only through AddProgress, which saves at once.
 * The player data must be set before progress is read.
 */
#include "game/profile/LevelManagerService.h"

#include "game/data/StaticDataService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

LevelManagerService::LevelManagerService(IStaticDataService& staticData,
                                         IPersistenceProgressService& progress, ISaveLoadService& saveLoad)
    : _staticData(staticData), _progress(progress), _saveLoad(saveLoad) {}

int LevelManagerService::LevelsCount() const {
    return static_cast<int>(_staticData.LevelList().LevelsList.size());
}

int LevelManagerService::LevelProgress() const {
    return _progress.GetPlayerData()->LevelsProgressData.LevelProgress;
}

int LevelManagerService::CurrentLevelIndex() const {
    auto& levels = _staticData.LevelList().LevelsList;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Get() == _current) return static_cast<int>(i);
    return -1;
}

void LevelManagerService::SelectLevel(int level) {
    _current = &_staticData.ForLevel(level);
}

bool LevelManagerService::CanAddProgress() const {
    int progress = LevelProgress();
    // With 10 levels, progress 9 is already the last. An empty list also ends here, before
    // ForLevel is asked.
    if (progress >= LevelsCount() - 1) return false;
    return &_staticData.ForLevel(progress) == _current;
}

void LevelManagerService::AddProgress() {
    // Winning an earlier level again changes nothing and saves nothing.
    if (!CanAddProgress()) return;
    ++_progress.GetPlayerData()->LevelsProgressData.LevelProgress;
    _saveLoad.SaveProgress();
}

}  // namespace hive
