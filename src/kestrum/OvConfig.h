#pragma once
// The publisher layer's configuration asset: game key, A/B samples, ad units and spacing, addresses, logs.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "kestrum/OvEditorAttributes.h"

namespace kestrum {

/// Which debug output of the layer is on.
enum class OvLogCategories : int { None = 0, ResourceLoad = 1, Requests = 2, AdMediation = 4 };
inline bool HasFlag(OvLogCategories set, OvLogCategories flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// The settings of the publisher layer, read from the data asset "OvConfigData".
struct OvConfig {
    static constexpr const char* VERSION = "2.14.2";
    static constexpr const char* ResourcePath = "OvConfigData";

    std::string gameOvId;
    unsigned int ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;
    bool UseBanners = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20;
    bool rewardedResetDelay = false;
    bool useCustomFirstInterDelay = false;
    float firstInterstitialDelay = 300;
    bool PauseGameDuringAd = true;
    OvLogCategories activeLogs = OvLogCategories::None;
    bool overrideSettingsWindow = false;
    hf::TemplateRef<> newSettingsWindowPrefab;
    std::string SocialAppId;
    std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;
    // Carried for the iOS build; nothing on this platform reads them.
    std::string IosInterstitial, IosRewarded, IosBanner;
    bool MmpAttribution = true;
    // The publisher's addresses and the attribution service's key; all empty as shipped, which keeps
    // every connection closed.
    std::string URL_PROD;          // base address of the analytics server, ending in "/v"
    std::string DATA_PRIVACY_URL;  // the privacy-policy page
    std::string API_KEY;           // the attribution service's key; never logged

    void Describe(hf::Fields& fields);

    /// The device's unique identifier, as the platform reports it (read-only).
    static std::string deviceKey();
    /// Logs the warning "[Kestrum][CONFIG]" followed by `msg`.
    static void LogWarning(const std::string& msg);
    /// The asset at "OvConfigData".
    static std::shared_ptr<const OvConfig> Create();

    /// How the editor shows the fields.
    static const std::vector<OvFieldAnnotation>& Annotations();
};

}  // namespace kestrum

namespace hf {
/// Flags are written as a number or as a list of names: ["Requests", "AdMediation"].
template <>
struct FieldCodec<kestrum::OvLogCategories> {
    static void Read(const DataNode& n, kestrum::OvLogCategories& v, LoadContext& c);
    static void Copy(const kestrum::OvLogCategories& s, kestrum::OvLogCategories& d, CopyContext&) { d = s; }
};
}  // namespace hf
