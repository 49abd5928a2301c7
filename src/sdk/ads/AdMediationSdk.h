#pragma once
// The ad-mediation service as its SDK offers it: the publisher layer depends on this interface alone.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"

namespace sdk {

/// What the SDK tells of one ad: its unit, network, placement and the revenue of an impression.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// Where the user is for the consent flow; `Unknown` when the SDK cannot tell.
enum class ConsentGeography { Unknown, Gdpr, Other };

/// The SDK's answer to its initialisation.
struct SdkConfiguration {
    std::string countryCode;
    ConsentGeography geography = ConsentGeography::Unknown;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// The events of one full-screen format, raised on the main thread on a later frame than the call.
struct FullScreenAdEvents {
    hf::Signal<const AdInfo&> Loaded;
    hf::Signal<const std::string&, const AdError&> LoadFailed;  // ad unit, error
    hf::Signal<const AdInfo&, const AdError&> DisplayFailed;
    hf::Signal<const AdInfo&> Displayed;
    hf::Signal<const AdInfo&> Clicked;
    hf::Signal<const AdInfo&> RevenuePaid;
    hf::Signal<const AdInfo&> Hidden;
};

struct BannerAdEvents {
    hf::Signal<const AdInfo&> Loaded;
    hf::Signal<const AdInfo&> Clicked;
    hf::Signal<const AdInfo&> RevenuePaid;
};

/// The client of the ad-mediation service; a real SDK is fitted behind it.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// Starts the SDK; `Initialized` follows.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position, bool adaptive,
                              const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    /// The geography that the consent flow reports.
    virtual ConsentGeography ConsentFlowGeography() const = 0;
    /// Shows the consent flow for an existing user; `done` receives an error text when it fails.
    virtual void ShowConsentFlow(std::function<void(std::optional<std::string> error)> done) = 0;
    virtual void ShowMediationDebugger() = 0;

    hf::Signal<const SdkConfiguration&> Initialized;
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    /// The user earned the reward of the rewarded ad on screen.
    hf::Signal<const AdInfo&> RewardReceived;
    BannerAdEvents Banner;
    /// Every paid impression of any format, for the services that track ad revenue.
    hf::Signal<const AdInfo&> ImpressionReported;
};

}  // namespace sdk
