/*
 * Holds the platform services in one process-wide state and uses them to create the layer's root
 * object. Configure has to come before ExecuteOvManager, which otherwise logs a warning and
 * creates nothing.
 */
#include "kestrum/OvBootstrapper.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "kestrum/OvManager.h"

namespace kestrum {

namespace {
struct BootState {
    OvServices services;
    hf::Connection ending;
};
BootState& State() {
    static BootState state;
    return state;
}
}  // namespace

void OvBootstrapper::Configure(const OvServices& services) {
    auto& s = State();
    // Cuts the link to the previous runtime first; otherwise its end would wipe the services bound
    // here. After a runtime has ended the pointer is null, so a dead runtime is not touched.
    if (s.services.runtime) s.services.runtime->Ending.Disconnect(s.ending);
    s.services = services;
    if (services.runtime)
        // Process-wide state goes with the runtime, so that one process can launch the game again.
        s.ending = services.runtime->Ending.Connect([] { State().services = {}; });
}

const OvServices& OvBootstrapper::Services() {
    return State().services;
}

void OvBootstrapper::ExecuteOvManager() {
    if (OvManager::instance) return;
    const OvServices& s = Services();
    if (!s.Complete()) {
        hf::Log::Warning("[Kestrum] the publisher layer has no platform services; it does not start");
        return;
    }
    try {
        const hf::SceneObject& prefab = s.assets->LoadTemplate("OvManager");
        hf::SceneObject& object = hf::Instantiate(prefab);
        // OvManager::OnCreated destroys its own object when another instance already lives, so the
        // new object may be gone by this point.
        if (!object.IsDestroyed()) s.runtime->Scenes().DontDestroyOnLoad(object);
    } catch (const std::exception& e) {
        // A template that fails to load is logged and goes no further, so the game runs on without
        // the layer.
        hf::Log::Error("[Kestrum] the publisher layer cannot start: {}", e.what());
    }
}

}  // namespace kestrum
