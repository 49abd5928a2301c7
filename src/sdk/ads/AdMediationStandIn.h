#pragma once
// Our stand-in for the ad-mediation SDK: it answers on later frames, records each call in the journal and
// shows placeholder ads; a test can make it fail a load or a display, or close before the reward.
#include <optional>
#include <string>

#include "sdk/DeferredCalls.h"
#include "sdk/ads/AdMediationSdk.h"

namespace sdk {

/// What the stand-in has on screen. A view draws it; the stand-in itself only keeps the state.
struct AdStandInScreen {
    enum class FullScreen { None, Interstitial, Rewarded };
    bool banner = false;
    FullScreen fullScreen = FullScreen::None;
    /// Real seconds the full-screen ad has been on screen, and whether its close button shows yet.
    double fullScreenSeconds = 0;
    bool closeButton = false;
};

class AdMediationStandIn : public IAdMediationSdk {
public:
    void SetUserId(const std::string& userId) override;
    void SetVerboseLogging(bool verbose) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(_interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override { Show(_interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(_rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override { Show(_rewarded, adUnitId); }

    void CreateBanner(const std::string& adUnitId, BannerPosition position, bool adaptive,
                      const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    ConsentGeography ConsentFlowGeography() const override { return geography; }
    void ShowConsentFlow(std::function<void(std::optional<std::string> error)> done) override;
    void ShowMediationDebugger() override;

    /// Advances the stand-in's clock by real seconds and delivers the answers that are due.
    void Update(double seconds);
    const AdStandInScreen& Screen() const { return _screen; }
    /// The user taps the full-screen ad on screen, or the banner.
    void ClickFullScreen();
    void ClickBanner();
    /// The user taps the close button of the full-screen ad; it shows once `closeButtonSeconds` have passed.
    void CloseFullScreen();

    // What a test can ask of it.
    int failNextLoads = 0;
    int failNextDisplays = 0;
    bool closeBeforeReward = false;
    double showSeconds = 1.0;         // how long a full-screen ad stays before the user closes it
    double closeButtonSeconds = 0.5;  // when its close button appears, for a user who closes it sooner
    double revenue = 0.0015;
    std::string countryCode = "US";
    ConsentGeography geography = ConsentGeography::Unknown;
    std::optional<std::string> consentError;
    int interstitialLoads = 0;
    int rewardedLoads = 0;

private:
    struct Format {
        const char* name;
        FullScreenAdEvents* events;
        AdStandInScreen::FullScreen kind;
        std::string readyUnit;
    };
    void Load(Format& format, const std::string& adUnitId);
    void Show(Format& format, const std::string& adUnitId);
    AdInfo InfoFor(const std::string& adUnitId, const std::string& placement) const;
    void Close(Format& format, const AdInfo& info, bool watchedToTheEnd);

    bool _initialized = false;
    Format _interstitial{"interstitial", &Interstitial, AdStandInScreen::FullScreen::Interstitial, {}};
    Format _rewarded{"rewarded", &Rewarded, AdStandInScreen::FullScreen::Rewarded, {}};
    std::string _bannerUnit;
    std::string _bannerPlacement;
    AdStandInScreen _screen;
    std::string _shownUnit;
    Format* _shown = nullptr;
    int _showSerial = 0;
    DeferredCalls _later;
};

}  // namespace sdk
