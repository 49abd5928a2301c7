/*
 * Starts the mediation SDK and carries its events to the game's callbacks, the time scale and the
 * session analytics. OnCreated connects and starts the SDK; its Initialized event leads to
 * OnSdkInitialized, which sets up the banner, interstitials and rewarded ads. A full-screen ad
 * then cycles through load, show, Displayed and Hidden, and Hidden loads the next one. A request's
 * callback waits in _aInterstitial or _aRewarded until Hidden or DisplayFailed takes it out and
 * runs it. The _isEnable flags, set once the SDK has answered, guard later calls.
 */
#include "kestrum/AdsManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/MmpManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvPlaceholderImage.h"

namespace kestrum {

namespace {
sdk::IAdMediationSdk* Sdk() {
    return OvBootstrapper::Services().ads;
}
// The unit getters return references, so their fallback must outlive the call; a temporary string
// here would leave them dangling.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

void AdsManager::Describe(hf::Fields& f) {
    f.Optional("iInterstitial", iInterstitial);
    f.Optional("iBanner", iBanner);
}

const std::string& AdsManager::InterstitialUnit() const {
    OvManager* root = ovManager();
    return root ? root->ovConfig.AndroidInterstitial : Empty();
}

const std::string& AdsManager::RewardedUnit() const {
    OvManager* root = ovManager();
    return root ? root->ovConfig.AndroidRewarded : Empty();
}

const std::string& AdsManager::BannerUnit() const {
    OvManager* root = ovManager();
    return root ? root->ovConfig.AndroidBanner : Empty();
}

void AdsManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->adsManager = this;
    if (auto* image = iBanner.TryGet()) image->SetVisible(false);
    if (auto* image = iInterstitial.TryGet()) image->SetVisible(false);
    sdk::IAdMediationSdk* ads = Sdk();
    // One configured unit is enough to start the SDK. On this return the _isEnable flags stay
    // false, so later show requests just run their callbacks.
    if ((InterstitialUnit().empty() && RewardedUnit().empty() && BannerUnit().empty()) || !ads) {
        OvConfig::LogWarning("[Ads] not init");
        return;
    }
    // Connected before Initialize, so the answer cannot arrive while nothing listens.
    ads->Initialized.Connect(*this, [this](const sdk::SdkConfiguration& c) { OnSdkInitialized(c); });
    ads->SetUserId(OvConfig::deviceKey());
    bool verbose = HasFlag(root->ovConfig.activeLogs, OvLogCategories::AdMediation);
    ads->SetVerboseLogging(verbose);
    ads->SetExtraParameter("disable_all_logs", verbose ? "false" : "true");
    ads->Initialize();
}

void AdsManager::OnSdkInitialized(const sdk::SdkConfiguration& configuration) {
    OvManager* root = ovManager();
    if (!root) return;
    // Kept before the ads start, because RevenueRecord takes the country code of a paid ad from
    // it.
    _sdkConfiguration = configuration;
    if (root->mmpManager) root->mmpManager->Init();
    _tooSmallRevenuesRR = ADataManager::GetDictionary(OvDataManager::ASHFEN_REVENUE, "{}");
    if (root->ovConfig.UseBanners) InitBanner();
    // A negative interval switches interstitials off: _isEnableInterstitial stays false and
    // ShowInterstitial goes straight to its callback.
    if (GetInterstitialDelay() >= 0) InitInterstitial();
    InitRewarded();
}

void AdsManager::OnFrame() {
    // Real time: the countdown runs on while the game is paused or its time scale is 0.
    if (_delayInterstitial > 0) _delayInterstitial -= GetTime().unscaledDeltaTime;
}

AdData AdsManager::RevenueRecord(const sdk::AdInfo& info) const {
    AdData data;
    data.revenue = info.revenue;
    data.country_code = _sdkConfiguration.countryCode;
    data.network_name = info.networkName;
    data.ad_unit_id = info.adUnitId;
    data.network_placement = info.networkPlacement;
    data.placement = info.placement;
    data.creative_id = info.creativeId;
    return data;
}

// --- banner ----------------------------------------------------------------------------------------------

void AdsManager::InitBanner() {
    OvManager* root = ovManager();
    SetBannerTransparency();
    if (auto* image = iBanner.TryGet()) {
        float x = root->ovConfig.TransparentBannerBackground ? 0.f : 1.f;
        image->color = hf::Color(x, x, x, x);
    }
    if (BannerUnit().empty()) return;
    // Set before the HideBanner call below, which refuses to show the banner while this flag is
    // false.
    _isEnableBanner = true;
    sdk::IAdMediationSdk* ads = Sdk();
    ads->CreateBanner(BannerUnit(), sdk::BannerPosition::BottomCenter, false, "MY_BANNER_PLACEMENT");
    ads->Banner.Clicked.Connect(*this, [this](const sdk::AdInfo&) {
        if (auto* a = ovManager()->analyticsManager) a->BannerClick();
    });
    ads->Banner.Loaded.Connect(*this, [this](const sdk::AdInfo&) {
        if (auto* a = ovManager()->analyticsManager) a->BannerShow();
    });
    ads->Banner.RevenuePaid.Connect(*this, [this](const sdk::AdInfo& info) {
        if (auto* a = ovManager()->analyticsManager) a->AddBannerAdData(RevenueRecord(info));
    });
    if (root->ovConfig.UseBanners) HideBanner(false);
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        OvConfig::LogWarning("[Ads] not init");
        return;
    }
    if (hide)
        Sdk()->HideBanner(BannerUnit());
    else
        Sdk()->ShowBanner(BannerUnit());
    if (auto* image = iBanner.TryGet()) image->SetVisible(!hide);
}

// The override wins over the configuration, and NoOverride follows it. With a transparent
// background configured, False gives 1 and the others 0; without it, True gives 0 and the others
// 1. The value fills all four channels, so 0 is fully clear and 1 is opaque white.
void AdsManager::SetBannerTransparency() {
    auto* image = iBanner.TryGet();
    OvManager* root = ovManager();
    if (!image || !root) return;
    float x;
    if (root->ovConfig.TransparentBannerBackground)
        x = _bannerTransparencyOverride == BooleanOverride::False ? 1.f : 0.f;
    else
        x = _bannerTransparencyOverride == BooleanOverride::True ? 0.f : 1.f;
    image->color = hf::Color(x, x, x, x);
}

void AdsManager::bannerTransparencyOverride(BooleanOverride value) {
    _bannerTransparencyOverride = value;
    SetBannerTransparency();
}

// --- interstitials ---------------------------------------------------------------------------------------

void AdsManager::InitInterstitial() {
    if (InterstitialUnit().empty()) return;
    _isEnableInterstitial = true;
    // The countdown starts here, so the first interstitial also waits a full interval unless it is
    // forced.
    _delayInterstitial = GetInterstitialDelay();
    sdk::FullScreenAdEvents& events = Sdk()->Interstitial;
    // A failed load is tried again after the wait in LoadInterstitialLater; another failure comes
    // back here, so the retries go on until a load succeeds.
    events.LoadFailed.Connect(
        *this, [this](const std::string&, const sdk::AdError&) { StartRoutine(LoadInterstitialLater()); });
    events.DisplayFailed.Connect(*this, [this](const sdk::AdInfo&, const sdk::AdError&) {
        LoadInterstitial();
        // The caller waits for the end of its ad; a display that failed is one.
        if (auto* image = iInterstitial.TryGet()) image->SetVisible(false);
        EndInterstitial();
    });
    events.Displayed.Connect(*this, [this](const sdk::AdInfo&) {
        _interstitialVisible = true;
        TimeScaleOff();
        if (auto* a = ovManager()->analyticsManager) a->InterstitialShow();
        if (auto* d = ovManager()->dataManager) d->IncrementInterstitialsNb();
    });
    events.Clicked.Connect(*this, [this](const sdk::AdInfo&) {
        if (auto* a = ovManager()->analyticsManager) a->InterstitialClick();
    });
    events.RevenuePaid.Connect(*this, [this](const sdk::AdInfo& info) {
        if (auto* a = ovManager()->analyticsManager) a->AddInterstitialAdData(RevenueRecord(info));
    });
    events.Hidden.Connect(*this, [this](const sdk::AdInfo&) {
        _interstitialVisible = false;
        // Time runs again before EndInterstitial, so the caller's callback already finds the
        // restored time scale.
        TimeScaleOn();
        LoadInterstitial();
        if (auto* image = iInterstitial.TryGet()) image->SetVisible(false);
        EndInterstitial();
        _delayInterstitial = GetInterstitialDelay();
    });
    LoadInterstitial();
}

// Empties the slot before running the callback, so it runs at most once per request, and a
// callback that asks for another ad can store a new action without losing it. A std::exception is
// logged here and does not travel on into the SDK's event.
void AdsManager::EndInterstitial() {
    auto action = std::exchange(_aInterstitial, nullptr);
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        DebugLogError(std::string("Error during interstitial end callback: ") + e.what());
    }
}

hf::Routine AdsManager::LoadInterstitialLater() {
    // The pause keeps a load that fails at once from being repeated in a tight loop.
    co_await hf::Seconds{2};
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    if (_isEnableInterstitial) Sdk()->LoadInterstitial(InterstitialUnit());
}

// The enable flag comes first: while it is false, Sdk() may be null and is not touched.
// ignoreDelay skips the countdown but not the check for a loaded ad, so with 12 seconds left a
// loaded ad is ready only when ignoreDelay is true.
bool AdsManager::IsInterstitialAdReady(bool ignoreDelay) const {
    return _isEnableInterstitial && (_delayInterstitial <= 0 || ignoreDelay) &&
           Sdk()->IsInterstitialReady(InterstitialUnit());
}

// Also needs the arming done by the first ShowInterstitial call, so it is false before that call
// even with an ad loaded.
bool AdsManager::IsInterstitial(bool ignoreDelay) const {
    return _canDisplayInterstitial && IsInterstitialAdReady(ignoreDelay);
}

void AdsManager::ResetInterstitialDelay() {
    _delayInterstitial = GetInterstitialDelay();
}

// Returns true when an ad was started or scheduled, and false when none was and the action has
// already run. force skips the countdown, but neither the arming nor the loaded check. What
// follows the ad belongs in the action, as it also runs when no ad is shown.
bool AdsManager::ShowInterstitial(std::function<void()> action, float delay, bool force) {
    if (!_canDisplayInterstitial || !IsInterstitialAdReady(force)) {
        // The first request after start only arms the later ones.
        _canDisplayInterstitial = true;
        if (action) action();
        return false;
    }
    // A delay of 2 shows the cover now and requests the ad two seconds later; 0 does both at once;
    // a negative delay requests the ad at once without the cover.
    if (auto* image = iInterstitial.TryGet()) image->SetVisible(delay >= 0);
    _aInterstitial = std::move(action);
    if (delay <= 0)
        _ShowInterstitial();
    else
        StartRoutine(ShowInterstitialLater(delay));
    return true;
}

hf::Routine AdsManager::ShowInterstitialLater(float delay) {
    co_await hf::Seconds{delay};
    _ShowInterstitial();
}

void AdsManager::_ShowInterstitial() {
    if (_isEnableInterstitial) Sdk()->ShowInterstitial(InterstitialUnit());
}

bool AdsManager::ShouldUseFirstInterDelay() const {
    OvManager* root = ovManager();
    if (!root || !root->dataManager) return false;
    const OvConfig& c = root->ovConfig;
    return root->dataManager->GetPlayerLaunchCount() == 1 && root->dataManager->GetInterstitialsNb() == 0 &&
           c.useCustomFirstInterDelay && c.firstInterstitialDelay > 0;
}

// The first-launch delay comes before the override, and the override before the configured
// interval. With 90, 30 and 45 set, the result is 90 while the first-launch rule holds and 30
// afterwards; with the override at -1 it is then 45. Without a root manager it is -1.
float AdsManager::GetInterstitialDelay() const {
    OvManager* root = ovManager();
    if (!root) return -1;
    if (ShouldUseFirstInterDelay()) return root->ovConfig.firstInterstitialDelay;
    if (delayInterstitialOverride >= 0) return delayInterstitialOverride;
    return root->ovConfig.InterstitialInterval;
}

// --- rewarded ads ----------------------------------------------------------------------------------------

void AdsManager::InitRewarded() {
    if (RewardedUnit().empty()) return;
    _isEnableRewarded = true;
    sdk::IAdMediationSdk* ads = Sdk();
    // The reward is only noted here; Hidden hands it to the callback once the ad has closed.
    ads->RewardReceived.Connect(*this, [this](const sdk::AdInfo&) { _finishRewarded = true; });
    sdk::FullScreenAdEvents& events = ads->Rewarded;
    events.Displayed.Connect(*this, [this](const sdk::AdInfo&) {
        _rewardedVisible = true;
        TimeScaleOff();
        if (auto* a = ovManager()->analyticsManager) a->RewardedShow();
        if (auto* d = ovManager()->dataManager) d->IncrementRewardedsNb();
    });
    events.Clicked.Connect(*this, [this](const sdk::AdInfo&) {
        if (auto* a = ovManager()->analyticsManager) a->RewardedClick();
    });
    events.RevenuePaid.Connect(*this, [this](const sdk::AdInfo& info) {
        if (auto* a = ovManager()->analyticsManager) a->AddRewardedAdData(RevenueRecord(info));
    });
    events.LoadFailed.Connect(
        *this, [this](const std::string&, const sdk::AdError&) { StartRoutine(LoadRewardedLater()); });
    events.DisplayFailed.Connect(*this, [this](const sdk::AdInfo&, const sdk::AdError&) {
        LoadRewardedAd();
        EndRewarded(false);
    });
    events.Hidden.Connect(*this, [this](const sdk::AdInfo&) {
        _rewardedVisible = false;
        TimeScaleOn();
        LoadRewardedAd();
        EndRewarded(_finishRewarded);
        // An explicit override decides; NoOverride leaves it to the configuration. A reset puts a
        // full interval between a rewarded ad and the next interstitial, except while the
        // first-launch delay applies, whose countdown runs on.
        bool reset = rewardedResetDelayOverride == BooleanOverride::True ||
                     (rewardedResetDelayOverride == BooleanOverride::NoOverride &&
                      ovManager()->ovConfig.rewardedResetDelay);
        if (reset && !ShouldUseFirstInterDelay()) _delayInterstitial = GetInterstitialDelay();
    });
    LoadRewardedAd();
}

void AdsManager::EndRewarded(bool rewarded) {
    auto action = std::exchange(_aRewarded, nullptr);
    if (!action) return;
    try {
        action(rewarded);
    } catch (const std::exception& e) {
        DebugLogError(std::string("Error during rewarded end callback: ") + e.what());
    }
}

hf::Routine AdsManager::LoadRewardedLater() {
    co_await hf::Seconds{2};
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    if (_isEnableRewarded) Sdk()->LoadRewardedAd(RewardedUnit());
}

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && Sdk()->IsRewardedAdReady(RewardedUnit());
}

// The action gets false before the return when no ad is ready, otherwise the result once the ad
// closes or fails to display. An empty action is accepted.
bool AdsManager::ShowRewarded(std::function<void(bool)> action) {
    _aRewarded = std::move(action);
    if (IsRewardedAdReady()) {
        // Cleared for each show, so that a reward from an earlier ad cannot count for this one.
        _finishRewarded = false;
        Sdk()->ShowRewardedAd(RewardedUnit());
        return true;
    }
    EndRewarded(false);
    return false;
}

// --- time scale, consent, logs ---------------------------------------------------------------------------

void AdsManager::TimeScaleOff() {
    OvManager* root = ovManager();
    if (!root || !root->ovConfig.PauseGameDuringAd) return;
    // Remembers the current scale rather than assuming 1: a game running at 0.5 returns to 0.5
    // when Hidden calls TimeScaleOn.
    _onDisplayTimeScale = GetRuntime().TimeScale();
    GetRuntime().SetTimeScale(0);
}

void AdsManager::TimeScaleOn() {
    OvManager* root = ovManager();
    if (!root || !root->ovConfig.PauseGameDuringAd) return;
    GetRuntime().SetTimeScale(_onDisplayTimeScale);
}

// The consent flow is used where the SDK reports GDPR geography; elsewhere, without an SDK, or
// when the flow reports an error, the privacy page opens instead.
void AdsManager::DisplayGDPR() {
    sdk::IAdMediationSdk* ads = Sdk();
    if (!ads || ads->ConsentFlowGeography() != sdk::ConsentGeography::Gdpr) {
        OpenPrivacyPage();
        return;
    }
    // The flow may answer after this manager is gone; the Ref then yields null, where a captured
    // this would dangle.
    hf::Ref<AdsManager> self(this);
    ads->ShowConsentFlow([self](std::optional<std::string> error) {
        auto* me = self.TryGet();
        if (me && error) me->OpenPrivacyPage();
    });
}

void AdsManager::OpenPrivacyPage() const {
    OvManager* root = ovManager();
    auto* device = OvBootstrapper::Services().device;
    if (!root || !device) return;
    if (root->ovConfig.DATA_PRIVACY_URL.empty()) {
        OvConfig::LogWarning("[Ads] no DATA_PRIVACY_URL: the privacy page cannot open");
        return;
    }
    device->OpenUrl(root->ovConfig.DATA_PRIVACY_URL);
}

void AdsManager::DebugLogError(const std::string& message) const {
    hf::Log::Error("[Kestrum - Ads] {}", message);
}

}  // namespace kestrum
