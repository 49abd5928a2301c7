/*
 * Puts the player data and then the analytics data into the progress service, and goes on to
 * `BootstrapAnalyticState`.
 */
#include "game/flow/states/LoadProgressState.h"

#include "engine/platform/Ids.h"
#include "engine/platform/Platform.h"
#include "game/data/StaticDataService.h"
#include "game/device/AppInfoService.h"
#include "game/feedback/MusicService.h"
#include "game/flow/states/BootstrapAnalyticState.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

void LoadProgressState::Enter() {
    LoadOrCreatePlayerData();
    // Made only now, so that the music follows the saved switch from the start of the run.
    _container.Resolve<IMusicService>();
    LoadOrCreateAnalyticsData();
    _stateMachine.Enter<BootstrapAnalyticState>();
}

void LoadProgressState::LoadOrCreatePlayerData() {
    std::unique_ptr<PlayerData> playerData = _saveLoadService.Load();
    bool created = !playerData;
    // A missing save is replaced by the balance's defaults. The new profile is stored only after
    // the progress service has it, and a loaded one is not written back.
    if (created) playerData = std::make_unique<PlayerData>(_staticData.Balance().GameDefaults);
    _progressService.SetPlayerData(std::move(playerData));
    if (created) _saveLoadService.SaveProgress();
}

// Reads nothing from storage: each call makes a new record with a new id and the current clock
// time.
void LoadProgressState::LoadOrCreateAnalyticsData() {
    auto data = std::make_unique<AnalyticsData>(hf::NewUuid());
    data->SessionAmount = 0;
    data->FirstLoadTimestamp = _platform.WallClockMilliseconds();
    data->Application = Application{_appInfo.AppVersion(), _appInfo.EngineVersion(), _appInfo.BundleId()};
    data->CurrentSession = Session{};
    _progressService.SetAnalyticsData(std::move(data));
}

}  // namespace hive
