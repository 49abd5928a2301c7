/*
 * Reads the layer's settings from a data asset, describes how the editor shows them and parses the
 * log categories. OvManager copies the result into its own ovConfig, and the other managers read
 * it there.
 */
#include "kestrum/OvConfig.h"

#include "engine/core/Log.h"
#include "kestrum/OvBootstrapper.h"

namespace kestrum {

// The strings are the keys used in the asset, so renaming one cuts off existing data. deviceKey is
// absent because it is computed from the device and not stored.
void OvConfig::Describe(hf::Fields& f) {
    f.Optional("gameOvId", gameOvId);
    f.Optional("ABVersion", ABVersion);
    f.Optional("ABForcedSample", ABForcedSample);
    f.Optional("ABSamples", ABSamples);
    f.Optional("ABDebugLog", ABDebugLog);
    f.Optional("UseBanners", UseBanners);
    f.Optional("TransparentBannerBackground", TransparentBannerBackground);
    f.Optional("InterstitialInterval", InterstitialInterval);
    f.Optional("rewardedResetDelay", rewardedResetDelay);
    f.Optional("useCustomFirstInterDelay", useCustomFirstInterDelay);
    f.Optional("firstInterstitialDelay", firstInterstitialDelay);
    f.Optional("PauseGameDuringAd", PauseGameDuringAd);
    f.Optional("activeLogs", activeLogs);
    f.Optional("overrideSettingsWindow", overrideSettingsWindow);
    f.Optional("newSettingsWindowPrefab", newSettingsWindowPrefab);
    f.Optional("SocialAppId", SocialAppId);
    f.Optional("AndroidInterstitial", AndroidInterstitial);
    f.Optional("AndroidRewarded", AndroidRewarded);
    f.Optional("AndroidBanner", AndroidBanner);
    f.Optional("IosInterstitial", IosInterstitial);
    f.Optional("IosRewarded", IosRewarded);
    f.Optional("IosBanner", IosBanner);
    f.Optional("MmpAttribution", MmpAttribution);
    f.Optional("URL_PROD", URL_PROD);
    f.Optional("DATA_PRIVACY_URL", DATA_PRIVACY_URL);
    f.Optional("API_KEY", API_KEY);
}

std::string OvConfig::deviceKey() {
    auto* device = OvBootstrapper::Services().device;
    return device ? device->Facts().deviceKey : std::string();
}

void OvConfig::LogWarning(const std::string& msg) {
    hf::Log::Warning("[Kestrum][CONFIG]{}", msg);
}

// Returns null while no asset store is bound; OvManager then keeps the defaults written in the
// struct.
std::shared_ptr<const OvConfig> OvConfig::Create() {
    auto* assets = OvBootstrapper::Services().assets;
    if (!assets) return nullptr;
    return assets->Load<OvConfig>(ResourcePath);
}

const std::vector<OvFieldAnnotation>& OvConfig::Annotations() {
    // Built on the first call and kept for the life of the process, so callers may hold the
    // reference. The names are plain texts that the compiler does not check: a renamed field must
    // be renamed here too.
    static const std::vector<OvFieldAnnotation> annotations{
        {"firstInterstitialDelay", OvBoolShowAttribute{"useCustomFirstInterDelay", true, false}},
        {"newSettingsWindowPrefab", OvBoolShowAttribute{"overrideSettingsWindow", true, false}},
        {"ABForcedSample", OvPredicateShowAttribute{"HasABSamples", false}},
        {"deviceKey", OvReadOnlyAttribute{}},
    };
    return annotations;
}

}  // namespace kestrum

namespace hf {

void FieldCodec<kestrum::OvLogCategories>::Read(const DataNode& n, kestrum::OvLogCategories& v,
                                                LoadContext&) {
    using kestrum::OvLogCategories;
    // The number is the sum of the flags: 5 is ResourceLoad (1) plus AdMediation (4), and 7 is all
    // three. Anything outside 0 to 7 is refused, since no category has a higher bit.
    if (n.IsInteger()) {
        int64_t bits = n.Int();
        if (bits < 0 || bits > 7) throw FieldError(n.Key(), "log categories are flags from 0 to 7");
        v = static_cast<OvLogCategories>(bits);
        return;
    }
    if (!n.IsArray()) throw FieldError(n.Key(), "expected a number or a list of log categories");
    // Names are joined with OR, so ["Requests", "AdMediation"] gives 2 | 4 = 6, a repeated name
    // changes nothing and an empty list gives None. Names must match exactly.
    int bits = 0;
    for (size_t i = 0; i < n.Size(); ++i) {
        std::string name = n[i].String();
        if (name == "ResourceLoad")
            bits |= 1;
        else if (name == "Requests")
            bits |= 2;
        else if (name == "AdMediation")
            bits |= 4;
        else
            throw FieldError(n[i].Key(), "no log category is named " + n[i].Dump());
    }
    // Assigned only after the whole list was read, so a bad name leaves the old value in place.
    v = static_cast<OvLogCategories>(bits);
}

}  // namespace hf
