/*
 * Builds and ends the environment that the tests run in. The first launch writes a private copy of
 * the assets and relaunches reuse it, so a configuration or asset list changed later has no effect
 * until `TearDown`. The preference store belongs to the fixture and carries saved values from one
 * runtime to the next.
 */
#include "KestrumFixture.h"

#include <fstream>

#include "engine/EngineContent.h"
#include "engine/ui/UiModule.h"
#include "kestrum/KestrumContent.h"
#include "kestrum/OvBootstrapper.h"

namespace kestrum::test {

namespace fs = std::filesystem;

std::string KestrumTest::FullConfig(const std::string& extra) {
    std::string c =
        R"("AndroidInterstitial": "inter-1", "AndroidRewarded": "reward-1", "AndroidBanner": "banner-1",
        "URL_PROD": "http://127.0.0.1:1/v", "DATA_PRIVACY_URL": "https://example.org/privacy",
        "API_KEY": "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", "gameOvId": "game-key-42")";
    // `extra` has no leading comma; one is added just when something follows, since a trailing
    // comma is invalid JSON.
    return extra.empty() ? c : c + ", " + extra;
}

void KestrumTest::MakeAssets() {
    _assets = std::make_unique<hf::test::TempFolder>();
    fs::path source = hf::test::SourceAssets();
    for (const char* item : {"OvManager.json", "I18n", "I18nBase", "Sprites", "Kestrum", "UI"})
        fs::copy(source / item, _assets->Path() / item, fs::copy_options::recursive);
    std::ofstream(_assets->Path() / "OvConfigData.json")
        << "{\"type\": \"OvConfig\"" << (_config.empty() ? "" : ", " + _config) << "}";
    // Removal comes before the extra files, so a test can replace a shipped file under the same
    // name.
    for (auto& name : removedAssets) fs::remove(_assets->Path() / name);
    for (auto& [name, text] : extraAssets) {
        fs::create_directories((_assets->Path() / name).parent_path());
        std::ofstream(_assets->Path() / name) << text;
    }
}

OvManager& KestrumTest::Launch() {
    if (!_assets) MakeAssets();
    _store = std::make_unique<hf::AssetStore>(Rt(), _assets->Path());
    hf::RegisterEngineContent(*_store);
    RegisterKestrumContent(*_store);
    if (withUi) hf::AddUi(Rt());
    _sdks = &sdk::AddStandInSdks(Rt());
    OvBootstrapper::Configure(
        {&Rt(), _store.get(), &store, http, &device, &_sdks->ads, &_sdks->attribution, &_sdks->social});
    OvBootstrapper::ExecuteOvManager();
    EXPECT_NE(OvManager::instance, nullptr);
    Step();
    return Ov();
}

// Quitting lets the layer save, the asset store goes before the runtime it was built on, and
// unsaved preferences are dropped before the new layer reads them.
OvManager& KestrumTest::Relaunch() {
    Rt().Quit();
    _store.reset();
    Restart();
    store.Relaunch();
    return Launch();
}

void KestrumTest::TearDown() {
    _store.reset();
    _runtime.reset();
    _assets.reset();
    RuntimeTest::TearDown();
}

std::vector<std::string> KestrumTest::PostedBodies() const {
    std::vector<std::string> out;
    for (auto& p : poster.posts) out.push_back(p.body);
    return out;
}

std::string KestrumTest::StoredString(const std::string& storedName) const {
    return store.GetString(storedName, "<none>");
}

int KestrumTest::StoredInt(const std::string& storedName) const {
    return store.GetInt(storedName, -1);
}

}  // namespace kestrum::test
