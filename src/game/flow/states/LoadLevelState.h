#pragma once
// Loads the selected level's scene under the scene-load curtain and enters the running level.
#include <string>

#include "game/flow/StateMachine.h"

namespace hive {

class ISceneLoader;
class ILoadingCurtain;
class ILevelManagerService;
class IUIFactory;
class IAnalyticsTracker;
class IAreaContext;
class IGameFactory;

class LoadLevelState : public IState, public IGameState {
public:
    LoadLevelState(IStateMachine<IGameState>& stateMachine, ISceneLoader& sceneLoader,
                   ILoadingCurtain& curtain, IUIFactory& uiFactory, ILevelManagerService& levelManager,
                   IAnalyticsTracker& analytics, IAreaContext& areaContext, IGameFactory& gameFactory)
        : _uiFactory(uiFactory),
          _stateMachine(stateMachine),
          _sceneLoader(sceneLoader),
          _curtain(curtain),
          _levelManager(levelManager),
          _analytics(analytics),
          _areaContext(areaContext),
          _gameFactory(gameFactory) {}

    /// Fails when no level is selected.
    void Enter() override;
    /// The curtain rises after its delay, while the level is already starting.
    void Exit() override;

protected:
    virtual void OnLevelLoad(const std::string& sceneName);
    void InitGameWorld();

private:
    IUIFactory& _uiFactory;
    IStateMachine<IGameState>& _stateMachine;
    ISceneLoader& _sceneLoader;
    ILoadingCurtain& _curtain;
    ILevelManagerService& _levelManager;
    IAnalyticsTracker& _analytics;
    IAreaContext& _areaContext;
    IGameFactory& _gameFactory;
};

}  // namespace hive
