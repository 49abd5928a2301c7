#pragma once
// The application-wide installer: binds every service, state machine and state, in a fixed order, and
// enters the first game state once the container is built.
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/inject/Container.h"
#include "game/feedback/MusicService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/flow/CoroutineRunner.h"
#include "game/flow/LoadingCurtain.h"

namespace hive {

class DebugOptionsContainer;

/// Stands on the application-wide context's template with the templates of the services made from them.
class BootstrapInstaller : public hf::Component, public hf::IInstaller, public hf::IInitializable {
public:
    BootstrapInstaller();
    ~BootstrapInstaller() override;

    void Describe(hf::Fields& fields) override;
    void InstallBindings(hf::Container& container) override;
    /// Enters `BootstrapState`.
    void Initialize() override;

private:
    template <class TInterface, class T>
    void BindFromTemplate(hf::Container& container, const hf::TemplateRef<T>& source);
    void BindSceneLoader(hf::Container& container);
    void BindServices(hf::Container& container);
    void BindStaticDataService(hf::Container& container);
    void BindAnalyticsServices(hf::Container& container);
    void BindDeviceDataService(hf::Container& container);
    void BindAppInfoService(hf::Container& container);
    void InstallLevelControllers(hf::Container& container);
    void BindGameStateMachine(hf::Container& container);
    void BindGameStates(hf::Container& container);
    void BindLevelStateMachine(hf::Container& container);
    void BindLevelStates(hf::Container& container);
    void BindBattleStateMachine(hf::Container& container);
    void BindBattleStates(hf::Container& container);
    void InitializeDebugger(hf::Container& container);
    void MakeInitializable(hf::Container& container);
    void BootstrapGame();

    hf::TemplateRef<CoroutineRunner> _coroutineRunner;
    hf::TemplateRef<SoundEffectService> _soundEffectService;
    hf::TemplateRef<MusicService> _musicService;
    hf::TemplateRef<LoadingCurtain> _curtain;
    hf::Container* _container = nullptr;
    std::unique_ptr<DebugOptionsContainer> _debugOptions;
};

}  // namespace hive
