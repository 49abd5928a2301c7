#include "sdk/ads/AdMediationStandIn.h"

#include "sdk/Journal.h"

namespace sdk {

namespace {
void Record(std::string_view call, const std::vector<std::pair<std::string, JournalValue>>& fields = {}) {
    Journal::Shared().Write("ads", call, fields);
}
}  // namespace

AdInfo AdMediationStandIn::InfoFor(const std::string& adUnitId, const std::string& placement) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.networkName = "StandIn";
    info.networkPlacement = "standin-" + adUnitId;
    info.placement = placement;
    info.creativeId = "placeholder";
    info.revenue = revenue;
    return info;
}

void AdMediationStandIn::SetUserId(const std::string& userId) {
    Record("setUserId", {{"userId", userId}});
}

void AdMediationStandIn::SetVerboseLogging(bool verbose) {
    Record("setVerboseLogging", {{"verbose", verbose}});
}

void AdMediationStandIn::SetExtraParameter(const std::string& key, const std::string& value) {
    Record("setExtraParameter", {{"key", key}, {"value", value}});
}

void AdMediationStandIn::Initialize() {
    Record("initialize");
    // Starting takes a real SDK a while: it answers on the second frame, after the first frame's starts.
    _later.After(0, [this] {
        _later.After(0, [this] {
            _initialized = true;
            Initialized(SdkConfiguration{countryCode, geography});
        });
    });
}

bool AdMediationStandIn::IsInterstitialReady(const std::string& adUnitId) const {
    return !adUnitId.empty() && _interstitial.readyUnit == adUnitId;
}

bool AdMediationStandIn::IsRewardedAdReady(const std::string& adUnitId) const {
    return !adUnitId.empty() && _rewarded.readyUnit == adUnitId;
}

void AdMediationStandIn::Load(Format& format, const std::string& adUnitId) {
    Record("load", {{"format", std::string(format.name)}, {"unit", adUnitId}});
    ++(&format == &_interstitial ? interstitialLoads : rewardedLoads);
    bool fail = failNextLoads > 0;
    if (fail) --failNextLoads;
    _later.After(0, [this, &format, adUnitId, fail] {
        if (fail) {
            format.events->LoadFailed(adUnitId, AdError{204, "no fill"});
            return;
        }
        format.readyUnit = adUnitId;
        format.events->Loaded(InfoFor(adUnitId, {}));
    });
}

void AdMediationStandIn::Show(Format& format, const std::string& adUnitId) {
    Record("show", {{"format", std::string(format.name)}, {"unit", adUnitId}});
    bool ready = format.readyUnit == adUnitId && !adUnitId.empty() &&
                 _screen.fullScreen == AdStandInScreen::FullScreen::None;
    bool fail = !ready || failNextDisplays > 0;
    if (ready && failNextDisplays > 0) --failNextDisplays;
    format.readyUnit.clear();
    AdInfo info = InfoFor(adUnitId, {});
    if (fail) {
        _later.After(0, [&format, info] {
            format.events->DisplayFailed(info, AdError{-1, "display failed"});
        });
        return;
    }
    int serial = ++_showSerial;
    _later.After(0, [this, &format, info] {
        _screen.fullScreen = format.kind;
        _screen.fullScreenSeconds = 0;
        _screen.closeButton = false;
        _shown = &format;
        _shownUnit = info.adUnitId;
        format.events->Displayed(info);
        format.events->RevenuePaid(info);
        ImpressionReported(info);
    });
    _later.After(showSeconds, [this, &format, info, serial] {
        // A user who tapped the close button has already closed this one.
        if (serial == _showSerial && _shown == &format) Close(format, info, !closeBeforeReward);
    });
}

void AdMediationStandIn::Close(Format& format, const AdInfo& info, bool watchedToTheEnd) {
    if (&format == &_rewarded && watchedToTheEnd) RewardReceived(info);
    _screen.fullScreen = AdStandInScreen::FullScreen::None;
    _screen.closeButton = false;
    _shown = nullptr;
    Record("closed", {{"format", std::string(format.name)}});
    format.events->Hidden(info);
}

void AdMediationStandIn::Update(double seconds) {
    if (_screen.fullScreen != AdStandInScreen::FullScreen::None) {
        _screen.fullScreenSeconds += seconds;
        _screen.closeButton = _screen.fullScreenSeconds >= closeButtonSeconds;
    }
    _later.Update(seconds);
}

void AdMediationStandIn::CloseFullScreen() {
    if (!_shown || !_screen.closeButton) return;
    // Closed before its time: a rewarded ad grants nothing.
    Close(*_shown, InfoFor(_shownUnit, {}), false);
}

void AdMediationStandIn::ClickFullScreen() {
    if (_screen.fullScreen == AdStandInScreen::FullScreen::None) return;
    Format& format =
        _screen.fullScreen == AdStandInScreen::FullScreen::Interstitial ? _interstitial : _rewarded;
    Record("click", {{"format", std::string(format.name)}});
    format.events->Clicked(InfoFor(_shownUnit, {}));
}

void AdMediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position, bool adaptive,
                                      const std::string& placement) {
    Record("createBanner",
           {{"unit", adUnitId},
            {"position", std::string(position == BannerPosition::BottomCenter ? "bottom" : "top")},
            {"adaptive", adaptive},
            {"placement", placement}});
    _bannerUnit = adUnitId;
    _bannerPlacement = placement;
    _later.After(0, [this, adUnitId, placement] {
        AdInfo info = InfoFor(adUnitId, placement);
        Banner.Loaded(info);
        Banner.RevenuePaid(info);
        ImpressionReported(info);
    });
}

void AdMediationStandIn::ShowBanner(const std::string& adUnitId) {
    Record("showBanner", {{"unit", adUnitId}});
    if (adUnitId == _bannerUnit && !adUnitId.empty()) _screen.banner = true;
}

void AdMediationStandIn::HideBanner(const std::string& adUnitId) {
    Record("hideBanner", {{"unit", adUnitId}});
    _screen.banner = false;
}

void AdMediationStandIn::ClickBanner() {
    if (!_screen.banner) return;
    Record("click", {{"format", std::string("banner")}});
    Banner.Clicked(InfoFor(_bannerUnit, _bannerPlacement));
}

void AdMediationStandIn::ShowConsentFlow(std::function<void(std::optional<std::string> error)> done) {
    Record("showConsentFlow");
    _later.After(0, [this, done = std::move(done)] {
        if (done) done(consentError);
    });
}

void AdMediationStandIn::ShowMediationDebugger() {
    Record("showMediationDebugger");
}

}  // namespace sdk
