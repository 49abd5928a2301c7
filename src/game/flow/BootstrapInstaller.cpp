/*
 * Sets up the game's dependency container and starts the game. InstallBindings calls the Bind
 * methods in order; a binding mostly just records how to make an object, which is made when
 * something resolves it, so a factory may ask for a service that is bound further down. The
 * exceptions are the scene loader, the static data and the debug options, which are made on the
 * spot and need their own dependencies bound earlier. Last, the installer registers itself as
 * hf::IInitializable, and Initialize uses the stored container to enter BootstrapState.
 */
#include "game/flow/BootstrapInstaller.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DebugConsole.h"
#include "game/analytics/AnalyticEnrichService.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/analytics/KestrumAnalyticsService.h"
#include "game/analytics/SdkAnalyticService.h"
#include "game/data/StaticDataService.h"
#include "game/device/AppInfoService.h"
#include "game/device/DeviceDataService.h"
#include "game/feedback/VibrationService.h"
#include "game/flow/BattleStateMachine.h"
#include "game/flow/DebugOptionsContainer.h"
#include "game/flow/FPSMeter.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameStateConductor.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/LevelControllers.h"
#include "game/flow/LevelControllersInstaller.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/StateSwitches.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/BootstrapAnalyticState.h"
#include "game/flow/states/BootstrapState.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LevelStates.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadProgressState.h"
#include "game/flow/states/LobbyState.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/CameraService.h"
#include "game/level/enemies/EnemyFactory.h"
#include "game/level/input/InputService.h"
#include "game/level/loop/LevelLoopService.h"
#include "game/level/spawning/EnemyCalculator.h"
#include "game/level/spawning/EnemyService.h"
#include "game/profile/IPreferenceStorage.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/RandomService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/SkillService.h"
#include "game/profile/TutorialService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/windows/WindowService.h"

namespace hive {

namespace {

/// The enrichment over its own event service, which it owns (the event service is made first).
struct EventServiceHolder {
    std::unique_ptr<EventAnalyticsService> eventService;
};
// The order of the bases matters. C++ builds bases in the order they are listed, so eventService
// is set before AnalyticEnrichService receives a reference to it, and destroys them in reverse, so
// the event service is still alive while the enrichment is torn down. A plain member would not do,
// as members are built after all bases.
class OwningEnrichService : private EventServiceHolder, public AnalyticEnrichService {
public:
    OwningEnrichService(std::unique_ptr<EventAnalyticsService> events, IPersistenceProgressService& progress,
                        IDeviceDataService& deviceData)
        : EventServiceHolder{std::move(events)}, AnalyticEnrichService(*eventService, progress, deviceData) {}
};

/// The implementation for the running platform: Android, iPhone, or the editor's for every other.
template <class TInterface, class TAndroid, class TIOS, class TEditor>
void SelectImplementation(hf::Container& container) {
    container.Bind<TInterface>().template FromFactory<TInterface>(
        [](hf::Container& c) -> std::unique_ptr<TInterface> {
            // The platform is asked when the service is resolved, not when it is bound, so
            // IPlatform only has to be in the container by then.
            switch (c.Resolve<hf::IPlatform>().Platform()) {
                case hf::RuntimePlatform::Android:
                    // Instantiate lets the container supply the constructor arguments, such as the
                    // IPlatform reference that the device services take.
                    return c.Instantiate<TAndroid>();
                case hf::RuntimePlatform::IPhonePlayer:
                    return c.Instantiate<TIOS>();
                default:
                    return c.Instantiate<TEditor>();
            }
        });
}

template <class TInterface, class TImpl>
void BindSingle(hf::Container& container) {
    // The word template is required because the type Bind returns depends on TInterface; without
    // it the compiler would read the next < as less-than.
    container.Bind<TInterface>().template To<TImpl>();
}

}  // namespace

// Both are defined here, where DebugOptionsContainer is a complete type, because destroying the
// unique_ptr that holds it needs the full definition.
BootstrapInstaller::BootstrapInstaller() = default;
BootstrapInstaller::~BootstrapInstaller() = default;

void BootstrapInstaller::Describe(hf::Fields& fields) {
    // These four references are the templates that BindFromTemplate clones, one for each service
    // that lives on a scene object.
    fields.Required("_coroutineRunner", _coroutineRunner);
    fields.Required("_soundEffectService", _soundEffectService);
    fields.Required("_musicService", _musicService);
    fields.Required("_curtain", _curtain);
}

template <class TInterface, class T>
void BootstrapInstaller::BindFromTemplate(hf::Container& container, const hf::TemplateRef<T>& source) {
    // The pointer is read now and copied into the lambda, so the references must be filled before
    // InstallBindings runs and the template must stay alive until the service is resolved.
    const T* prototype = source.Get();
    container.Bind<TInterface>().template FromMethod<T>([prototype](hf::Container& c) -> T* {
        // Checked on resolve, so an empty reference goes unnoticed while binding and throws when
        // the service is first asked for.
        if (!prototype) throw hf::ArgumentNullError("template");
        // Handing over the container as resolver lets the clone's own injected method, such as
        // MusicService::Constructor, get its services from the same place.
        return &hf::Instantiate(*prototype, {.resolver = &c});
    });
}

void BootstrapInstaller::InstallBindings(hf::Container& container) {
    hf::Log::Info("Installer");
    // Kept because Initialize is called later without a container argument.
    _container = &container;
    // Must come before BindSceneLoader, which resolves ICoroutineRunner at once.
    BindFromTemplate<ICoroutineRunner>(container, _coroutineRunner);
    BindFromTemplate<ILoadingCurtain>(container, _curtain);
    // The sound and music services need IPersistenceProgressService and ISaveLoadService, which
    // BindServices binds only later; this works because the templates are cloned on resolve.
    // Resolving either one before BindServices would break that.
    BindFromTemplate<ISoundEffectService>(container, _soundEffectService);
    BindFromTemplate<IMusicService>(container, _musicService);
    BindSceneLoader(container);
    BindServices(container);
    InstallLevelControllers(container);
    BindGameStateMachine(container);
    BindGameStates(container);
    BindLevelStateMachine(container);
    BindLevelStates(container);
    BindBattleStateMachine(container);
    BindBattleStates(container);
    // Placed after the service and state bindings because it injects the debug options straight
    // away, and whatever their Constructor asks for has to be bound by then.
    InitializeDebugger(container);
    MakeInitializable(container);
}

void BootstrapInstaller::BindSceneLoader(hf::Container& container) {
    container.Bind<ISceneLoader>().FromFactory<SceneLoader>([](hf::Container& c) {
        // The Runtime is not bound by this installer before this point, so the container must
        // already know it when InstallBindings starts.
        return std::make_unique<SceneLoader>(c.Resolve<ICoroutineRunner>(), c.Resolve<hf::Runtime>());
    });
    // Made now, and with it the runner from its template.
    container.Resolve<ISceneLoader>();
}

void BootstrapInstaller::BindServices(hf::Container& container) {
    // Comes first, so the data is loaded before the other services in this method are even bound.
    BindStaticDataService(container);
    // Services that join later (the factories, the window service, the level's registries, services and
    // calculators) take their places in this order as they arrive.
    BindSingle<IUIFactory, UIFactory>(container);
    BindSingle<IWindowService, WindowService>(container);
    BindSingle<IPersistenceProgressService, PersistenceProgressService>(container);
    BindSingle<IFPSMeter, FPSMeter>(container);
    BindSingle<ISaveLoadService, SaveLoadService>(container);
    BindSingle<IVibrationService, VibrationService>(container);
    BindSingle<IRandomService, RandomService>(container);
    BindSingle<IGameFactory, GameFactory>(container);
    BindSingle<IInputService, InputService>(container);
    BindSingle<IAreaContext, AreaContext>(container);
    BindSingle<IPlayerService, PlayerService>(container);
    BindSingle<ICameraService, CameraService>(container);
    BindSingle<IEnemyStorage, EnemyStorage>(container);
    BindSingle<IPickableStorage, PickableStorage>(container);
    BindSingle<IEnemyFactory, EnemyFactory>(container);
    BindSingle<IEnemyService, EnemyService>(container);
    BindSingle<IEnemyCalculator, EnemyCalculator>(container);
    BindSingle<ILevelManagerService, LevelManagerService>(container);
    // The clock reads the runtime's frame time, which no service of its own hands out.
    container.Bind<ILevelLoopService>().FromFactory<LevelLoopService>([](hf::Container& c) {
        // The argument order has to match the LevelLoopService constructor. IWeaponsService is
        // bound only after this, which is fine because the lambda runs on resolve.
        return std::make_unique<LevelLoopService>(
            c.Resolve<IEnemyService>(), c.Resolve<IAreaContext>(), c.Resolve<IEnemyStorage>(),
            c.Resolve<IPlayerService>(), c.Resolve<IStaticDataService>(), c.Resolve<IGameFactory>(),
            c.Resolve<ICameraService>(), c.Resolve<IPickableStorage>(), c.Resolve<IUIFactory>(),
            c.Resolve<ILevelManagerService>(), c.Resolve<IWeaponsService>(), c.Resolve<ISoundEffectService>(),
            c.Resolve<hf::Runtime>());
    });
    BindSingle<IWeaponsService, WeaponsService>(container);
    BindSingle<IWalletService, WalletService>(container);
    BindSingle<IGameStateConductor, GameStateConductor>(container);
    BindSingle<ISkillService, SkillService>(container);
    BindSingle<ITutorialService, TutorialService>(container);
    BindAnalyticsServices(container);
    BindDeviceDataService(container);
    BindAppInfoService(container);
}

void BootstrapInstaller::BindStaticDataService(hf::Container& container) {
    container.Bind<IStaticDataService>().FromFactory<StaticDataService>([](hf::Container& c) {
        auto staticData = std::make_unique<StaticDataService>(c.Resolve<hf::AssetStore>());
        // Loading happens inside the factory, so nobody can resolve a StaticDataService that has
        // not been filled yet.
        staticData->LoadData();
        return staticData;
    });
    // Made and loaded now: a missing data asset stops the start-up here.
    container.Resolve<IStaticDataService>();
}

// Builds a chain of wrappers. Whoever resolves IAnalyticService gets OwningEnrichService; that
// wraps an EventAnalyticsService, which in turn works on the AnalyticService binding, a
// MultiAnalyticService over the two concrete services bound first. To add another back end, bind
// it here and add its pointer to the vector below.
void BootstrapInstaller::BindAnalyticsServices(hf::Container& container) {
    container.Bind<SdkAnalyticService>().To<SdkAnalyticService>();
    container.Bind<KestrumAnalyticsService>().To<KestrumAnalyticsService>();
    // One tracker binding answers to both names, the interface and the concrete class.
    container.Bind<IAnalyticsTracker, AnalyticsTracker>().To<AnalyticsTracker>();
    container.Bind<AnalyticService>().FromFactory<MultiAnalyticService>([](hf::Container& c) {
        // These are raw pointers to objects that come from the container, so the services must
        // outlive the MultiAnalyticService that lists them.
        std::vector<AnalyticService*> services{&c.Resolve<SdkAnalyticService>(),
                                               &c.Resolve<KestrumAnalyticsService>()};
        return std::make_unique<MultiAnalyticService>(std::move(services));
    });
    container.Bind<IAnalyticService>().FromFactory<OwningEnrichService>([](hf::Container& c) {
        // Asks for AnalyticService, not IAnalyticService: the latter is the binding being made
        // here, and resolving it would lead back into this same factory.
        auto events = std::make_unique<EventAnalyticsService>(c.Resolve<AnalyticService>());
        return std::make_unique<OwningEnrichService>(
            std::move(events), c.Resolve<IPersistenceProgressService>(), c.Resolve<IDeviceDataService>());
    });
}

void BootstrapInstaller::BindDeviceDataService(hf::Container& container) {
    SelectImplementation<IDeviceDataService, AndroidDeviceDataService, IOSDeviceDataService,
                         EditorDeviceDataService>(container);
}

void BootstrapInstaller::BindAppInfoService(hf::Container& container) {
    SelectImplementation<IAppInfoService, AndroidAppInfoService, IOSAppInfoService, EditorAppInfoService>(
        container);
}

void BootstrapInstaller::InstallLevelControllers(hf::Container& container) {
    // The installer lives only for this call, so nothing it binds may keep a reference to it.
    LevelControllersInstaller installer;
    container.Install(installer);
}

void BootstrapInstaller::BindGameStateMachine(hf::Container& container) {
    container.Bind<GameStateFactory>().To<GameStateFactory>();
    // One machine stands behind all four contracts: IStateMachine for entering states, and
    // ITickable, IDisposable and IUpdatable for those who drive or dispose of it.
    container.Bind<IStateMachine<IGameState>, hf::ITickable, hf::IDisposable, IUpdatable>()
        .To<GameStateMachine>();
}

void BootstrapInstaller::BindGameStates(hf::Container& container) {
    container.Bind<BootstrapState>().To<BootstrapState>();
    container.Bind<LoadProgressState>().To<LoadProgressState>();
    container.Bind<BootstrapAnalyticState>().To<BootstrapAnalyticState>();
    container.Bind<LoadLevelState>().To<LoadLevelState>();
    container.Bind<GameLoopState>().To<GameLoopState>();
    container.Bind<LobbyState>().To<LobbyState>();
}

void BootstrapInstaller::BindLevelStateMachine(hf::Container& container) {
    container.Bind<LevelStateFactory>().To<LevelStateFactory>();
    // Unlike the game machine, this one is also bound under its concrete class, so code can ask
    // for LevelStateMachine itself.
    container
        .Bind<LevelStateMachine, IStateMachine<ILevelState>, hf::ITickable, hf::IDisposable, IUpdatable>()
        .To<LevelStateMachine>();
}

void BootstrapInstaller::BindLevelStates(hf::Container& container) {
    container.Bind<StartLevelState>().To<StartLevelState>();
    container.Bind<LevelLoopState>().To<LevelLoopState>();
    container.Bind<LoseLevelState>().To<LoseLevelState>();
    container.Bind<VictoryLevelState>().To<VictoryLevelState>();
    container.Bind<ContinueLevelState>().To<ContinueLevelState>();
}

void BootstrapInstaller::BindBattleStateMachine(hf::Container& container) {
    // Bound under its own class because the BattleStateMachine constructor takes a
    // BattleStateFactory reference.
    container.Bind<BattleStateFactory>().To<BattleStateFactory>();
    container
        .Bind<BattleStateMachine, IStateMachine<IBattleState>, hf::ITickable, hf::IDisposable, IUpdatable>()
        .To<BattleStateMachine>();
    // A single StateSwitches binding serves both the battle and the level switch interface.
    container.Bind<IBattleStateSwitch, ILevelStateSwitch>().To<StateSwitches>();
}

void BootstrapInstaller::BindBattleStates(hf::Container& container) {
    // Bound by concrete class, the way BattleStateFactory adds them. A new battle state needs both
    // a line here and an Add call in BattleStateFactory::BuildStatesRegister.
    container.Bind<PerkCollectBattleState>().To<PerkCollectBattleState>();
    container.Bind<PlayBattleState>().To<PlayBattleState>();
    container.Bind<PauseBattleState>().To<PauseBattleState>();
    container.Bind<WaitActionBattleState>().To<WaitActionBattleState>();
}

void BootstrapInstaller::InitializeDebugger(hf::Container& container) {
    auto& runtime = container.Resolve<hf::Runtime>();
    auto* console = runtime.FindModule<hf::DebugConsole>();
    // A console that the runtime already has is reused; a new one is added only when none is
    // found.
    if (!console) {
        auto* host = runtime.FindModule<GameHost>();
        // Without a GameHost module the flag is false, so the console is then set up as for a
        // build that is not a test build.
        console = &hf::AddDebugConsole(runtime, host && host->TestBuild());
    }
    // Held in a member because the console is given just a raw pointer; as a local it would be
    // gone when this method returns.
    _debugOptions = std::make_unique<DebugOptionsContainer>();
    // Injected before it is handed to the console, so the console never sees options that lack
    // their services.
    hf::detail::CallInjected(_debugOptions.get(), &DebugOptionsContainer::Constructor, container);
    console->AddOptionContainer(_debugOptions.get());
}

void BootstrapInstaller::MakeInitializable(hf::Container& container) {
    // Binds this very object instead of a new one, so the installer has to stay alive for as long
    // as the container may call Initialize.
    container.Bind<hf::IInitializable>().FromInstance(*this);
}

void BootstrapInstaller::Initialize() {
    BootstrapGame();
}

void BootstrapInstaller::BootstrapGame() {
    // Needs _container, so InstallBindings must have run. Resolving the machine also makes it if
    // nothing has asked for it before, and BootstrapState is the first state this installer
    // enters.
    _container->Resolve<IStateMachine<IGameState>>().Enter<BootstrapState>();
}

}  // namespace hive
