/*
 * Opens an analytics session on entry. The steps share one session record, fetched at
 * construction: its counter and id are renewed first, then the events are built from it, and the
 * conductor takes over last.
 */
#include "game/flow/states/BootstrapAnalyticState.h"

#include "engine/core/Error.h"
#include "game/analytics/EventAnalyticsService.h"
#include "game/flow/FPSMeter.h"
#include "game/flow/GameStateConductor.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/RandomService.h"

namespace hive {

namespace {
AnalyticsData& SessionRecord(IPersistenceProgressService& progressService) {
    AnalyticsData* data = progressService.GetAnalyticsData();
    // Runs while the constructor binds its reference member, which cannot be null, so a missing
    // record stops the state from being made.
    if (!data) throw hf::InvalidOperationError("the session record is made before the analytics start");
    return *data;
}
}  // namespace

BootstrapAnalyticState::BootstrapAnalyticState(IPersistenceProgressService& progressService,
                                               IAnalyticService& analyticService,
                                               IRandomService& randomService, IFPSMeter& fpsMeter,
                                               IGameStateConductor& gameStateConductor)
    : _analyticService(analyticService),
      _randomService(randomService),
      _fpsMeter(fpsMeter),
      _gameStateConductor(gameStateConductor),
      _analyticsData(SessionRecord(progressService)) {}

void BootstrapAnalyticState::Enter() {
    _fpsMeter.Begin();
    // Must come before the events, which read the record: with a stored SessionAmount of 4,
    // StartSession carries 5 and the new id.
    RefreshAnalyticsData();
    TrySendFirstSessionEvent();
    SendStartSessionEvent();
    // Comes last because the conductor may move the game on to another state, and by then both
    // events have been handed over.
    _gameStateConductor.OnLoadProgress();
}

void BootstrapAnalyticState::RefreshAnalyticsData() {
    ++_analyticsData.SessionAmount;
    _analyticsData.CurrentSession.Id = _randomService.GenerateId();
}

void BootstrapAnalyticState::TrySendFirstSessionEvent() {
    // Asked after the counter was raised, so the current session is already included in
    // SessionAmount.
    if (_analyticsData.IsFirstSession()) SendFirstSessionEvent();
}

void BootstrapAnalyticState::SendFirstSessionEvent() {
    FirstOpen event(_analyticsData.FirstLoadTimestamp);
    _analyticService.Send(&event);
}

void BootstrapAnalyticState::SendStartSessionEvent() {
    StartSession event(_analyticsData.SessionAmount, _analyticsData.CurrentSession.Id);
    _analyticService.Send(&event);
}

}  // namespace hive
