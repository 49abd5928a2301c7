#pragma once
// Starts the publisher layer and the analytics service's SDK once per run, before the first scene.

namespace hf {
class Runtime;
}

namespace hive {

/// What the analytics chain calls on the publisher layer; the layer registers itself when it starts.
class IPublisherGameHooks {
public:
    virtual ~IPublisherGameHooks() = default;
    virtual void OnGameStarted(int levelNumber) = 0;
    virtual void OnGameFinished(bool won) = 0;
};

class AnalyticsBootstrap {
public:
    /// Runs once after the runtime is up and before the first scene; the runtime's end resets it.
    static void AutoInitialize(hf::Runtime& runtime);
    static void EnsureInitialized();
    static void EnsureKestrum();
    static void EnsureAnalyticsSdk();
    static bool IsInitialized();
    /// Forgets the start, as the end of the runtime does.
    static void Reset();

    /// The publisher layer's start and its game hooks, wired by the game's start-up (the layer knows nothing
    /// of the game).
    using PublisherStart = void (*)();
    static void SetPublisherStart(PublisherStart start);
    static IPublisherGameHooks* PublisherHooks();
    static void SetPublisherHooks(IPublisherGameHooks* hooks);
};

}  // namespace hive
