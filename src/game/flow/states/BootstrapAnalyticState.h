#pragma once
// Starts the frame-rate meter, counts the session and sends the session events, then lets the conductor
// choose where the game goes.
#include "game/flow/StateMachine.h"

namespace hive {

class IPersistenceProgressService;
class IAnalyticService;
class IRandomService;
class IFPSMeter;
class IGameStateConductor;
struct AnalyticsData;

class BootstrapAnalyticState : public IState, public IGameState {
public:
    /// Keeps the session record that the holder has now: the state is made after the record is.
    BootstrapAnalyticState(IPersistenceProgressService& progressService, IAnalyticService& analyticService,
                           IRandomService& randomService, IFPSMeter& fpsMeter,
                           IGameStateConductor& gameStateConductor);

    void Enter() override;
    void Exit() override {}

private:
    void RefreshAnalyticsData();
    void TrySendFirstSessionEvent();
    void SendFirstSessionEvent();
    void SendStartSessionEvent();

    IAnalyticService& _analyticService;
    IRandomService& _randomService;
    IFPSMeter& _fpsMeter;
    IGameStateConductor& _gameStateConductor;
    AnalyticsData& _analyticsData;
};

}  // namespace hive
