#pragma once
// The root of the publisher layer: one per process, kept across scene loads, holding every sub-manager.
#include <concepts>
#include <functional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "kestrum/BaseManager.h"
#include "kestrum/OvConfig.h"

namespace kestrum {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class SocialSdkManager;
class I18nManager;
class MmpManager;
class RequestManager;
class OvDataManager;

/// The publisher layer's root manager; the game tells it when a level starts and ends.
class OvManager : public BaseManager {
public:
    static inline OvManager* instance = nullptr;

    bool HasGameStarted = false;
    /// The live configuration (a copy of the asset, whose debug output is switched off in release builds).
    OvConfig ovConfig;

    // Filled in by each sub-manager when its object is created. The settings manager joins them with
    // the settings window.
    ABTestingManager* abTestingManager = nullptr;
    AdsManager* adsManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    SocialSdkManager* socialSdkManager = nullptr;
    I18nManager* i18nManager = nullptr;
    MmpManager* mmpManager = nullptr;
    RequestManager* requestManager = nullptr;
    hf::Component* settingManager = nullptr;
    OvDataManager* dataManager = nullptr;

    int currentLevel() const { return _currentLevel; }

    /// A level starts; `level` is its one-based number. Ignored while a level runs.
    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete);
    void OnGameFinished(bool levelComplete, float score);
    /// With any data object that can write itself as JSON.
    template <class T>
    requires requires(const T& t) {
        { t.ToJson() } -> std::convertible_to<std::string>;
    }
    void OnGameFinished(bool levelComplete, const T& data) {
        std::function<std::string()> json = [&data] { return std::string(data.ToJson()); };
        _OnGameFinished(levelComplete, &json);
    }

    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const;
    static bool IsTestBuild();

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

private:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the layer's published name
    void _OnGameFinished(bool levelComplete, const std::function<std::string()>* data);

    hf::AssetRef<OvConfig> _ovConfigAsset;
    int _currentLevel = 0;
};

}  // namespace kestrum
