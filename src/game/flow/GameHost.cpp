/*
 * Owns the application-wide container from its creation to its disposal. The host is added to the
 * runtime first; CreateContainer then builds the container once, binds the objects that exist
 * already and registers a module for it. Shutdown takes two steps: the services are disposed when
 * the runtime signals its end, the container itself when the host is destroyed.
 */
#include "game/flow/GameHost.h"

#include "engine/assets/AssetStore.h"
#include "engine/inject/ContainerModule.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiModule.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/IPreferenceStorage.h"

namespace hive {

GameHost::GameHost(hf::Runtime& runtime, hf::AssetStore& assets, IPreferenceStorage& preferences,
                   bool testBuild)
    : _runtime(runtime), _assets(assets), _preferences(preferences), _testBuild(testBuild) {
    // The states exit while the scenes still stand; the services themselves go after the scenes, whose
    // objects may still hold them while they unload.
    _ending = runtime.Ending.Connect([this] {
        // The container may never have been created, in which case there is nothing to dispose.
        if (_container) _container->DisposeServices();
    });
}

// The explicit call runs before any member is destroyed, so the haptics are still there while the
// container is disposed.
GameHost::~GameHost() {
    if (_container) _container->Dispose();
}

hf::Container& GameHost::CreateContainer() {
    // A second container would replace the one whose module is already registered, so a repeated
    // call throws.
    if (_container) throw hf::InvalidOperationError("the application-wide container exists already");
    auto& platform = _runtime.Module<hf::IPlatform>();
    _haptics = std::make_unique<PlatformHaptics>(platform);
    _container = std::make_unique<hf::Container>();
    hf::Container& c = *_container;
    c.Bind<hf::Runtime>().FromInstance(_runtime);
    c.Bind<hf::AssetStore>().FromInstance(_assets);
    c.Bind<hf::IPlatform>().FromInstance(platform);
    c.Bind<IPreferenceStorage>().FromInstance(_preferences);
    c.Bind<IHaptics>().FromInstance(*_haptics);
    if (auto* http = _runtime.FindModule<hf::HttpClient>()) c.Bind<hf::HttpClient>().FromInstance(*http);
    if (auto* ui = _runtime.FindModule<hf::UiModule>()) c.Bind<hf::UiModule>().FromInstance(*ui);
    // Registered after the bindings, so the module gets a container that already knows the
    // application's objects. The host keeps the ownership.
    _runtime.AddModule(std::make_unique<hf::ContainerModule>(c), hf::module_order::Container);
    return c;
}

GameHost& AddGameHost(hf::Runtime& runtime, hf::AssetStore& assets, IPreferenceStorage& preferences,
                      bool testBuild) {
    // The runtime takes ownership and the returned reference points into it. GameRunner looks the
    // host up as a module, so it has to be added before that component is created.
    return runtime.AddModule(std::make_unique<GameHost>(runtime, assets, preferences, testBuild),
                             hf::module_order::Platform);
}

}  // namespace hive
