/*
 * Brings the game up, runs it and shuts it down. The GameLaunch constructor builds each part from
 * the ones before it: logs and preferences, the runtime with its platform, the app, the content,
 * the renderer, the host, then the publisher layer and analytics. LoadFirstScene relies on all of
 * that being in place. Finish saves and closes while those parts are still alive, and the
 * destructor calls it too. RunGame strings these steps together and turns failures into exit
 * codes.
 */
#include "game/GameApp.h"

#include <cstdio>
#include <random>

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/App.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TouchInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiModule.h"
#include "game/GameContent.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/PublisherGameHooks.h"
#include "game/flow/GameHost.h"
#include "game/profile/PreferenceStorage.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/PlatformBindings.h"
#include "sdk/Journal.h"
#include "sdk/StandInSdks.h"

namespace hive {

using namespace hf;

namespace {

constexpr const char* FirstScene = "Boot";
constexpr double QuitFlushSeconds = 2.0;
const ApplicationIdentity Identity{"com.hivefall.game", "1.0.0", ""};

/// Points the renderer at the window before each picture, and fills the bars beside the game's screen.
class WindowTarget : public RuntimeModule {
public:
    WindowTarget(Window& window, RenderSystem& render) : _window(window), _render(render) {}
    void OnDraw() override {
        ScreenMetrics m = _window.Metrics();
        _window.Clear(Color::FromHex("#141B33"));
        _render.SetTarget(m.pixelWidth, m.pixelHeight, m.ViewportPixels());
    }

private:
    Window& _window;
    RenderSystem& _render;
};

void ShowStartupError(Window& window, const std::string& text) {
    Log::Error("{}", text);
    window.ShowError("Hivefall cannot start", text);
}

}  // namespace

struct GameLaunch::Parts {
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<PreferenceStorage> storage;
    std::unique_ptr<kestrum::PreferencesStore> publisherStore;
    std::unique_ptr<kestrum::PlatformHttpPoster> publisherHttp;
    std::unique_ptr<kestrum::PlatformDevice> publisherDevice;
    PublisherGameHooks publisherHooks;
    // Borrowed from the runtime, which owns both modules; they dangle once the runtime is reset,
    // so Finish has to use them before that.
    HttpClient* http = nullptr;
    UiModule* ui = nullptr;
};

GameLaunch::GameLaunch(GameLaunchOptions options) : _parts(std::make_unique<Parts>()) {
    std::filesystem::path data =
        options.dataFolder.empty() ? DesktopPlatform::DataFolder() : options.dataFolder;
    std::filesystem::path assetsFolder =
        options.assetsFolder.empty() ? DesktopPlatform::ProgramFolder() / "assets" : options.assetsFolder;
    Log::OpenFile((data / "hivefall.log").string());
    sdk::Journal::Shared().Open(data / "analytics.jsonl");
    Parts& p = *_parts;
    p.preferences = std::make_unique<Preferences>(data);
    p.storage = std::make_unique<PreferenceStorage>(*p.preferences);

    bool drawing = !options.app.headless;
    // A given seed counts only when randomSeed is false: seed 42 with randomSeed left true is
    // ignored.
    uint64_t seed = options.randomSeed ? std::random_device{}() : options.seed;
    _runtime = std::make_unique<Runtime>(RuntimeOptions{.seed = seed, .drawing = drawing});
    Runtime& runtime = *_runtime;
    std::unique_ptr<IPlatform> platform = std::move(options.platform);
    if (!platform) platform = std::make_unique<DesktopPlatform>(*p.preferences, Identity);
    _platform = &runtime.AddModule<IPlatform>(std::move(platform), module_order::Platform);
    runtime.AddModule(std::make_unique<TouchInput>(), module_order::Platform);
    p.http = &runtime.AddModule(std::make_unique<HttpClient>(), module_order::Platform);

    _app = std::make_unique<App>(runtime, *_platform, options.app);
    AddEngineModules(runtime);
    _assets = std::make_unique<AssetStore>(runtime, assetsFolder);
    AssetStore& assets = *_assets;
    RegisterGameContent(assets);
    AddPhysics(runtime, &assets);
    auto& render = AddRenderModule(runtime, assets);
    // The interface module must already be in the runtime here, since the pass below keeps its
    // pointer. Within that pass Draw comes before LastDrawCalls, so the count added belongs to the
    // picture just drawn.
    p.ui = &runtime.Module<UiModule>();
    render.AddPass(pass_order::Interface, [ui = p.ui, &render](const RenderView& view) {
        ui->Draw(UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
        render.CountPassDrawCalls(ui->LastDrawCalls());
    });
    // One step ahead of Render, so the target is set before the render module draws. A launch
    // without a window adds no such module.
    if (Window* window = _app->GetWindow())
        runtime.AddModule(std::make_unique<WindowTarget>(*window, render), module_order::Render - 1);
    runtime.Scenes().SetSource(&assets);
    // The desktop build is the development editor, where the testers' console may open.
    bool testBuild = _platform->Platform() == RuntimePlatform::Editor;
    _host = &AddGameHost(runtime, assets, *p.storage, testBuild);
    // The publisher layer starts with the analytics, before the first scene.
    auto& sdks = sdk::AddStandInSdks(runtime);
    p.publisherStore = std::make_unique<kestrum::PreferencesStore>(*p.preferences);
    p.publisherHttp = std::make_unique<kestrum::PlatformHttpPoster>(*p.http);
    p.publisherDevice = std::make_unique<kestrum::PlatformDevice>(*_platform, testBuild);
    // Configure receives plain pointers, so the store, poster and device live in Parts, which
    // outlasts the runtime. It comes before AutoInitialize, as does setting the start function, so
    // both are ready when the analytics begin.
    kestrum::OvBootstrapper::Configure({&runtime, &assets, p.publisherStore.get(), p.publisherHttp.get(),
                                        p.publisherDevice.get(), &sdks.ads, &sdks.attribution, &sdks.social});
    AnalyticsBootstrap::SetPublisherStart(&kestrum::OvBootstrapper::ExecuteOvManager);
    AnalyticsBootstrap::AutoInitialize(runtime);
    AnalyticsBootstrap::SetPublisherHooks(&p.publisherHooks);
}

GameLaunch::~GameLaunch() {
    Finish();
    // The content goes before the runtime, and the runtime before the window.
    _assets.reset();
    _runtime.reset();
    _app.reset();
}

void GameLaunch::LoadFirstScene() {
    _runtime->Scenes().LoadNow(FirstScene);
}

// Runs once; later calls return at the flag, which is raised first so that a step that throws is
// not repeated by the destructor. Graphics are released while the window still exists, and the log
// closes last so that it can take the quit line.
void GameLaunch::Finish() {
    if (_finished) return;
    _finished = true;
    _parts->ui->ReleaseGraphics();
    _parts->preferences->Save();
    _parts->http->Flush(QuitFlushSeconds);
    Log::Info("quit");
    sdk::Journal::Shared().Close();
    Log::CloseFile();
}

// Returns 0 after a normal quit, 2 when the first scene's content is broken, and 1 for any other
// standard exception. The game is declared outside the inner try blocks, so its window is still
// open to show the content error. Leaving by any path destroys it, which runs Finish if that has
// not happened yet.
int RunGame() {
    try {
        std::unique_ptr<GameLaunch> game;
        try {
            game = std::make_unique<GameLaunch>(GameLaunchOptions{});
        } catch (const PlatformError& e) {
            std::fprintf(stderr, "hivefall: %s\n", e.what());
            return 1;
        }
        try {
            game->LoadFirstScene();
        } catch (const AssetError& e) {
            ShowStartupError(*game->GetApp().GetWindow(), e.what());
            return 2;
        }
        game->GetApp().Run();
        game->Finish();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hivefall: %s\n", e.what());
        return 1;
    }
}

}  // namespace hive
