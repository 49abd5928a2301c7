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

int RunGame() {
    try {
        std::filesystem::path data = DesktopPlatform::DataFolder();
        Log::OpenFile((data / "hivefall.log").string());
        sdk::Journal::Shared().Open(data / "analytics.jsonl");
        Preferences preferences(data);
        PreferenceStorage storage(preferences);

        // The window outlives the runtime, so that modules release their graphics while its context stands;
        // so do the publisher layer's platform bindings, which its objects use until they go.
        std::unique_ptr<App> app;
        std::unique_ptr<kestrum::PreferencesStore> publisherStore;
        std::unique_ptr<kestrum::PlatformHttpPoster> publisherHttp;
        std::unique_ptr<kestrum::PlatformDevice> publisherDevice;
        PublisherGameHooks publisherHooks;
        Runtime runtime(RuntimeOptions{.seed = std::random_device{}(), .drawing = true});
        auto& platform = runtime.AddModule<IPlatform>(
            std::make_unique<DesktopPlatform>(preferences, Identity), module_order::Platform);
        runtime.AddModule(std::make_unique<TouchInput>(), module_order::Platform);
        auto& http = runtime.AddModule(std::make_unique<HttpClient>(), module_order::Platform);

        try {
            app = std::make_unique<App>(runtime, platform);
        } catch (const PlatformError& e) {
            std::fprintf(stderr, "hivefall: %s\n", e.what());
            return 1;
        }
        AddEngineModules(runtime);
        AssetStore assets(runtime, DesktopPlatform::ProgramFolder() / "assets");
        RegisterGameContent(assets);
        AddPhysics(runtime, &assets);
        auto& render = AddRenderModule(runtime, assets);
        auto& ui = runtime.Module<UiModule>();
        render.AddPass(pass_order::Interface, [&ui](const RenderView& view) {
            ui.Draw(UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
        });
        runtime.AddModule(std::make_unique<WindowTarget>(*app->GetWindow(), render),
                          module_order::Render - 1);
        runtime.Scenes().SetSource(&assets);
        // The desktop build is the development editor, where the testers' console may open.
        bool testBuild = platform.Platform() == RuntimePlatform::Editor;
        AddGameHost(runtime, assets, storage, testBuild);
        // The publisher layer starts with the analytics, before the first scene.
        auto& sdks = sdk::AddStandInSdks(runtime);
        publisherStore = std::make_unique<kestrum::PreferencesStore>(preferences);
        publisherHttp = std::make_unique<kestrum::PlatformHttpPoster>(http);
        publisherDevice = std::make_unique<kestrum::PlatformDevice>(platform, testBuild);
        kestrum::OvBootstrapper::Configure({&runtime, &assets, publisherStore.get(), publisherHttp.get(),
                                            publisherDevice.get(), &sdks.ads, &sdks.attribution,
                                            &sdks.social});
        AnalyticsBootstrap::SetPublisherStart(&kestrum::OvBootstrapper::ExecuteOvManager);
        AnalyticsBootstrap::AutoInitialize(runtime);
        AnalyticsBootstrap::SetPublisherHooks(&publisherHooks);
        try {
            runtime.Scenes().LoadNow(FirstScene);
        } catch (const AssetError& e) {
            ShowStartupError(*app->GetWindow(), e.what());
            return 2;
        }

        app->Run();
        ui.ReleaseGraphics();
        preferences.Save();
        http.Flush(QuitFlushSeconds);
        Log::Info("quit");
        sdk::Journal::Shared().Close();
        Log::CloseFile();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hivefall: %s\n", e.what());
        return 1;
    }
}

}  // namespace hive
