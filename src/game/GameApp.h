#pragma once
// The game's entry: brings up the platform, checks the content and runs the first scene.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/App.h"

namespace hf {
class AssetStore;
class IPlatform;
class Preferences;
class Runtime;
}  // namespace hf

namespace hive {

class GameHost;

/// What a program that drives the game chooses; the shipped game takes the defaults.
struct GameLaunchOptions {
    /// Where the preferences and logs go; the platform's data folder when empty.
    std::filesystem::path dataFolder;
    /// The content; `assets/` beside the program when empty.
    std::filesystem::path assetsFolder;
    /// The gameplay generator's seed; a random one when unset.
    uint64_t seed = 0;
    bool randomSeed = true;
    /// A platform of the caller's (a clock that moves only when told, say); the desktop's when null.
    std::unique_ptr<hf::IPlatform> platform;
    /// Headless runs no window and draws nothing.
    hf::AppOptions app;
};

/// The game brought up as the executable brings it up: the platform, the runtime and its modules, the
/// content, the publisher layer and the analytics, ready for the first scene.
class GameLaunch {
public:
    /// Throws `PlatformError` when the window cannot open.
    explicit GameLaunch(GameLaunchOptions options);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    /// Loads the first scene; throws `AssetError` on broken content.
    void LoadFirstScene();
    /// Stores the preferences, lets requests finish and closes the logs.
    void Finish();

    hf::Runtime& Rt() { return *_runtime; }
    hf::App& GetApp() { return *_app; }
    hf::IPlatform& Platform() { return *_platform; }
    hf::AssetStore& Assets() { return *_assets; }
    GameHost& Host() { return *_host; }

private:
    struct Parts;
    // Declared in the order of making; the window and the publisher layer's bindings outlive the runtime.
    std::unique_ptr<Parts> _parts;
    std::unique_ptr<hf::App> _app;
    std::unique_ptr<hf::Runtime> _runtime;
    std::unique_ptr<hf::AssetStore> _assets;
    hf::IPlatform* _platform = nullptr;
    GameHost* _host = nullptr;
    bool _finished = false;
};

/// Runs the game until it quits; returns the process's exit code.
int RunGame();

}  // namespace hive
