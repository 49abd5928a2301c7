#pragma once
// The first game state: under the game-load curtain, loads the initial scene named by the game config.
#include "game/flow/StateMachine.h"

namespace hive {

class ISceneLoader;
class IStaticDataService;
class ILoadingCurtain;
class IAnalyticsTracker;

class BootstrapState : public IState, public IGameState {
public:
    BootstrapState(IStateMachine<IGameState>& stateMachine, ISceneLoader& sceneLoader,
                   IStaticDataService& staticData, ILoadingCurtain& curtain, IAnalyticsTracker& analytics)
        : _stateMachine(stateMachine),
          _sceneLoader(sceneLoader),
          _staticData(staticData),
          _curtain(curtain),
          _analytics(analytics) {}

    void Enter() override;
    /// The curtain stays until the next scene load hides it.
    void Exit() override {}

private:
    void LoadGame();
    void OnLevelLoad();

    IStateMachine<IGameState>& _stateMachine;
    ISceneLoader& _sceneLoader;
    IStaticDataService& _staticData;
    ILoadingCurtain& _curtain;
    IAnalyticsTracker& _analytics;
};

}  // namespace hive
