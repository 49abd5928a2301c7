/*
 * Acts as the layer's single root: it publishes itself through instance and OVMANAGER, loads the
 * configuration and takes the game's start and finish calls. The other managers register
 * themselves in its pointers when they are created, so each pointer is checked before use. A level
 * runs from OnGameStarted to OnGameFinished, with HasGameStarted pairing the two.
 */
#include "kestrum/OvManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/MmpManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"

namespace kestrum {

void OvManager::Describe(hf::Fields& f) {
    f.Optional("ovConfig", _ovConfigAsset);
}

void OvManager::OnCreated() {
    // A second root removes itself before it touches the shared pointers or the configuration.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    OVMANAGER = this;
    if (Object().Parent() == nullptr && Object().GetScene())
        GetRuntime().Scenes().DontDestroyOnLoad(Object());
    // The directly assigned asset wins over the one at OvConfig::ResourcePath. The settings are
    // copied, so the changes below do not reach the shared asset.
    if (_ovConfigAsset)
        ovConfig = *_ovConfigAsset;
    else if (auto asset = OvConfig::Create())
        ovConfig = *asset;
    // Outside test builds the layer's debug output is off, whatever the asset says.
    if (!IsTestBuild()) {
        ovConfig.activeLogs = OvLogCategories::None;
        ovConfig.ABDebugLog = false;
    }
    hf::Log::Info("[Kestrum] OvManager : Initialize !");
}

void OvManager::OnStarted() {
    if (!dataManager) return;
    dataManager->IncrementPlayerLaunchCount();
    // The count was just raised, so this passes on the 20th launch and on no other, unless the
    // stored count is changed.
    if (dataManager->GetPlayerLaunchCount() != 20 || !mmpManager) return;
    // The ad-mediation SDK may have answered before this first frame; the milestone must not wait for
    // an initialisation that already happened.
    if (mmpManager->IsInit()) {
        mmpManager->SendEvent("20_game_launch");
        return;
    }
    mmpManager->OnMmpsInit.Connect(*this, [this] {
        if (mmpManager) mmpManager->SendEvent("20_game_launch");
    });
}

void OvManager::OnApplicationPause(bool paused) {
    // The counters live in memory until the store is written: write it whenever the application may die.
    if (paused) ADataManager::ForceSave();
}

void OvManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    ADataManager::ForceSave();
}

void OvManager::OnDestroyed() {
    BaseManager::OnDestroyed();
    // The checks matter for a duplicate root: its destruction must not clear the pointers to the
    // live one.
    if (instance == this) instance = nullptr;
    if (OVMANAGER == this) OVMANAGER = nullptr;
}

void OvManager::OnGameStarted(int level) {
    // A second start without a finish is ignored, so a game is counted once and keeps its first
    // level number.
    if (HasGameStarted) return;
    HasGameStarted = true;
    if (analyticsManager) analyticsManager->OnGameStarted(level);
    if (dataManager) dataManager->IncrementPlayerGameCount();
    _currentLevel = level;
}

void OvManager::OnGameFinished(bool levelComplete) {
    _OnGameFinished(levelComplete, nullptr);
}

void OvManager::OnGameFinished(bool levelComplete, float score) {
    // The text is built inside _OnGameFinished, which skips it when no game is running and catches
    // its errors. A score of 12.5 gives {"score":12.5}.
    std::function<std::string()> json = [score] {
        nlohmann::json data;
        data["score"] = score;
        return data.dump();
    };
    _OnGameFinished(levelComplete, &json);
}

void OvManager::_OnGameFinished(bool levelComplete, const std::function<std::string()>* data) {
    if (!HasGameStarted) return;
    std::string text = "{}";
    if (data) {
        try {
            text = (*data)();
        } catch (const std::exception&) {
            hf::Log::Error("Could not generate Json from the data given at the end of level {}",
                           _currentLevel);
            text = "{}";
        }
    }
    // Cleared so that a repeated finish returns at the top and neither reports nor checks the
    // level twice.
    HasGameStarted = false;
    if (analyticsManager) analyticsManager->OnGameFinished(levelComplete, text);
    if (dataManager) dataManager->IncrementLevelPlayed(_currentLevel, levelComplete);
}

int OvManager::GetPlayerLaunchCount() const {
    return dataManager ? dataManager->GetPlayerLaunchCount() : 0;
}

// OnStarted raises the count, so on a first launch this is false until OnStarted has run.
bool OvManager::IsFirstTimeAppLaunched() const {
    return GetPlayerLaunchCount() == 1;
}

// Without a bound device the build counts as a release build, which keeps the debug logs off.
bool OvManager::IsTestBuild() {
    auto* device = OvBootstrapper::Services().device;
    return device && device->IsTestBuild();
}

}  // namespace kestrum
