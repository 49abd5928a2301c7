#pragma once
// The publisher layer's advertising: the mediation SDK's start, the banner, and interstitial and
// rewarded ads kept loaded, spaced in real time and reported to the session analytics.
#include <functional>
#include <map>
#include <string>

#include "kestrum/BaseManager.h"
#include "sdk/ads/AdMediationSdk.h"

namespace kestrum {

class OvPlaceholderImage;
struct AdData;

enum class BooleanOverride { NoOverride = 0, True = 1, False = 2 };

/// Runs the ads beside the game; the game itself requests none.
class AdsManager : public BaseManager {
public:
    /// The cover shown over the game while an interstitial is about to show, and the banner's background.
    hf::Ref<OvPlaceholderImage> iInterstitial;
    hf::Ref<OvPlaceholderImage> iBanner;
    /// Not negative: replaces the configured interval between interstitials.
    float delayInterstitialOverride = -1;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    bool ShowInterstitial(std::function<void()> action, float delay, bool force);
    void _ShowInterstitial();  // NOLINT(bugprone-reserved-identifier): the layer's published name
    bool IsInterstitial(bool ignoreDelay) const;
    bool IsInterstitialAdReady(bool ignoreDelay) const;
    void ResetInterstitialDelay();
    bool ShowRewarded(std::function<void(bool)> action);
    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }
    void LoadInterstitial();
    void LoadRewardedAd();
    bool IsInterstitialOrRewardedVisible() const { return _interstitialVisible || _rewardedVisible; }
    void HideBanner(bool hide);
    void SetBannerTransparency();
    /// The consent flow or the privacy page (the settings window's data-privacy button).
    void DisplayGDPR();
    float GetInterstitialDelay() const;
    bool ShouldUseFirstInterDelay() const;
    std::string GetAppTrackingStatus() const { return ""; }
    void DebugLogError(const std::string& message) const;

    float delayInterstitial() const { return _delayInterstitial; }
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void bannerTransparencyOverride(BooleanOverride value);
    bool IsEnableInterstitial() const { return _isEnableInterstitial; }
    bool IsEnableRewarded() const { return _isEnableRewarded; }
    bool IsEnableBanner() const { return _isEnableBanner; }

private:
    void OnSdkInitialized(const sdk::SdkConfiguration& configuration);
    void InitBanner();
    void InitInterstitial();
    void InitRewarded();
    void TimeScaleOff();
    void TimeScaleOn();
    void OpenPrivacyPage() const;
    AdData RevenueRecord(const sdk::AdInfo& info) const;
    void EndInterstitial();
    void EndRewarded(bool rewarded);
    hf::Routine LoadInterstitialLater();
    hf::Routine LoadRewardedLater();
    hf::Routine ShowInterstitialLater(float delay);
    const std::string& InterstitialUnit() const;
    const std::string& RewardedUnit() const;
    const std::string& BannerUnit() const;

    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    std::function<void(bool)> _aRewarded;
    std::function<void()> _aInterstitial;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _canDisplayInterstitial = false;
    sdk::SdkConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 1;
    std::map<std::string, double> _tooSmallRevenuesRR;
};

}  // namespace kestrum
