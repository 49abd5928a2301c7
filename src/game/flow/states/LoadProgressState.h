#pragma once
// Loads the saved profile, or makes and stores a new one, and builds this run's session record.
#include "engine/inject/Resolver.h"
#include "game/flow/StateMachine.h"

namespace hf {
class IPlatform;
}

namespace hive {

class IPersistenceProgressService;
class IAppInfoService;
class ISaveLoadService;
class IStaticDataService;

class LoadProgressState : public IState, public IGameState {
public:
    /// The container and the platform are for the music service and the clock (see `Enter`).
    LoadProgressState(IStateMachine<IGameState>& stateMachine, IPersistenceProgressService& progressService,
                      IAppInfoService& appInfo, ISaveLoadService& saveLoadService,
                      IStaticDataService& staticData, hf::IResolver& container, hf::IPlatform& platform)
        : _stateMachine(stateMachine),
          _progressService(progressService),
          _appInfo(appInfo),
          _saveLoadService(saveLoadService),
          _staticData(staticData),
          _container(container),
          _platform(platform) {}

    void Enter() override;
    void Exit() override {}

private:
    void LoadOrCreatePlayerData();
    void LoadOrCreateAnalyticsData();

    IStateMachine<IGameState>& _stateMachine;
    IPersistenceProgressService& _progressService;
    IAppInfoService& _appInfo;
    ISaveLoadService& _saveLoadService;
    IStaticDataService& _staticData;
    hf::IResolver& _container;
    hf::IPlatform& _platform;
};

}  // namespace hive
