/*
 * Holds the process-wide start state of analytics and brings up the publisher layer first, then
 * the SDK. AutoInitialize supplies the runtime, while the back-ends call EnsureInitialized before
 * their work, so whichever comes first does the start and later calls return at once.
 */
#include "game/analytics/AnalyticsBootstrap.h"

#include "engine/scene/Runtime.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace hive {

namespace {
struct BootstrapState {
    bool initialized = false;
    hf::Runtime* runtime = nullptr;
    AnalyticsBootstrap::PublisherStart publisherStart = nullptr;
    IPublisherGameHooks* hooks = nullptr;
    hf::Connection ending;
};

// A function-local static is built on first use, so callers do not depend on the order of static
// initialisation.
BootstrapState& State() {
    static BootstrapState state;
    return state;
}

// Looks in both the active and the persistent scene, since the SDK object is moved to the latter
// once created.
bool SdkObjectExists(hf::Runtime& runtime) {
    for (hf::Scene* scene : {&runtime.Scenes().Active(), &runtime.Scenes().Persistent()})
        for (auto& root : scene->Roots())
            if (root->GetComponentInChildren<sdk::AnalyticsSdkBehaviour>(true)) return true;
    return false;
}
}  // namespace

void AnalyticsBootstrap::AutoInitialize(hf::Runtime& runtime) {
    auto& s = State();
    // Must be set before EnsureInitialized, which needs the runtime to create the SDK object.
    s.runtime = &runtime;
    // Everything here is process-wide: it goes with the runtime so that one process can launch again.
    s.ending = runtime.Ending.Connect([] { Reset(); });
    EnsureInitialized();
}

void AnalyticsBootstrap::EnsureInitialized() {
    auto& s = State();
    if (s.initialized) return;
    EnsureKestrum();
    EnsureAnalyticsSdk();
    // Set last, so a step that throws leaves the start open for another try. It is also set when
    // no publisher start was registered, so SetPublisherStart has to come before the first call.
    s.initialized = true;
}

void AnalyticsBootstrap::EnsureKestrum() {
    if (auto start = State().publisherStart) start();
}

void AnalyticsBootstrap::EnsureAnalyticsSdk() {
    auto& sdkInstance = sdk::AnalyticsSdk::Instance();
    if (sdkInstance.IsInitialized()) return;
    hf::Runtime* runtime = State().runtime;
    // Without a runtime no object is created, but the SDK is still initialised below.
    if (runtime && !SdkObjectExists(*runtime)) {
        auto& obj = runtime->CreateObject(sdk::AnalyticsSdkObjectName);
        obj.AddComponent<sdk::AnalyticsSdkEvents>();
        obj.AddComponent<sdk::AnalyticsSdkBehaviour>();
        runtime->Scenes().DontDestroyOnLoad(obj);
    }
    sdkInstance.Initialize();
}

bool AnalyticsBootstrap::IsInitialized() {
    return State().initialized;
}

// The registered publisher start is kept, so the next launch can run it again; the hooks are
// dropped and must be registered anew.
void AnalyticsBootstrap::Reset() {
    auto& s = State();
    s.initialized = false;
    s.runtime = nullptr;
    s.hooks = nullptr;
    sdk::AnalyticsSdk::Instance().Reset();
}

void AnalyticsBootstrap::SetPublisherStart(PublisherStart start) {
    State().publisherStart = start;
}

IPublisherGameHooks* AnalyticsBootstrap::PublisherHooks() {
    return State().hooks;
}

void AnalyticsBootstrap::SetPublisherHooks(IPublisherGameHooks* hooks) {
    State().hooks = hooks;
}

}  // namespace hive
