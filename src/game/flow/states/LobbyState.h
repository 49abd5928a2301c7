#pragma once
// Loads the lobby scene under the scene-load curtain, unlocking the weapons that the progress has reached.
#include "game/flow/StateMachine.h"

namespace hf {
class Runtime;
}

namespace hive {

class ISceneLoader;
class ILoadingCurtain;
class IWeaponsService;
class ILevelManagerService;
class IAnalyticsTracker;
class IUIFactory;
class ITutorialService;

class LobbyState : public IState, public IGameState {
public:
    static constexpr const char* LobbyScene = "Lobby";

    LobbyState(IUIFactory& uiFactory, ISceneLoader& sceneLoader, ILoadingCurtain& curtain,
               IWeaponsService& weaponsService, ILevelManagerService& levelManager,
               IAnalyticsTracker& analytics, ITutorialService& tutorialService, hf::Runtime& runtime)
        : _uiFactory(uiFactory),
          _sceneLoader(sceneLoader),
          _curtain(curtain),
          _weaponsService(weaponsService),
          _levelManager(levelManager),
          _analytics(analytics),
          _tutorialService(tutorialService),
          _runtime(runtime) {}

    /// Also sets the time scale back to 1, which a pause window's restart may have left at 0.
    void Enter() override;
    void Exit() override {}

private:
    void ValidateWeapons();
    void OnLevelLoad();
    void InitHud();

    IUIFactory& _uiFactory;
    ISceneLoader& _sceneLoader;
    ILoadingCurtain& _curtain;
    IWeaponsService& _weaponsService;
    ILevelManagerService& _levelManager;
    IAnalyticsTracker& _analytics;
    ITutorialService& _tutorialService;
    hf::Runtime& _runtime;
};

}  // namespace hive
