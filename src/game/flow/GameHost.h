#pragma once
// What the application makes before the first scene, for the service container to bind, and the home of
// the application-wide container once its context has made it.
#include <memory>

#include "engine/inject/Container.h"
#include "engine/scene/Runtime.h"

namespace hf {
class AssetStore;
}

namespace hive {

class IPreferenceStorage;
class IHaptics;

/// A runtime module, so that the first scene's start-up finds it. The container it holds is disposed as
/// the runtime ends, while every object the container refers to still stands.
class GameHost : public hf::RuntimeModule {
public:
    /// `testBuild` lets the debug console open.
    GameHost(hf::Runtime& runtime, hf::AssetStore& assets, IPreferenceStorage& preferences, bool testBuild);
    ~GameHost() override;

    /// Null until the application-wide context exists.
    hf::Container* AppContainer() const { return _container.get(); }
    /// Makes the application-wide container, ticked at step 4 from now on, with the application's own
    /// objects already bound: the runtime, the asset store, the platform, the preference store, the
    /// haptics, and the HTTP client and interface module when the runtime has them.
    hf::Container& CreateContainer();
    bool TestBuild() const { return _testBuild; }

private:
    hf::Runtime& _runtime;
    hf::AssetStore& _assets;
    IPreferenceStorage& _preferences;
    bool _testBuild;
    std::unique_ptr<IHaptics> _haptics;
    std::unique_ptr<hf::Container> _container;
    hf::Connection _ending;
};

/// Adds the host to a runtime.
GameHost& AddGameHost(hf::Runtime& runtime, hf::AssetStore& assets, IPreferenceStorage& preferences,
                      bool testBuild);

}  // namespace hive
