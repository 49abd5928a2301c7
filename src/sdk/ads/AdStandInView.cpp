#include "sdk/ads/AdStandInView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "sdk/StandInSdks.h"

namespace sdk {

void AdStandInView::Describe(hf::Fields& f) {
    f.Required("_banner", _banner);
    f.Required("_fullScreen", _fullScreen);
    f.Required("_closeButton", _closeButton);
    f.Required("_kind", _kind);
    f.Action("Close", this, &AdStandInView::Close);
    f.Action("ClickAd", this, &AdStandInView::ClickAd);
    f.Action("ClickBanner", this, &AdStandInView::ClickBanner);
}

AdMediationStandIn* AdStandInView::StandIn() const {
    // Looked up anew on each call, so no pointer to the module is kept between frames.
    auto* sdks = GetRuntime().FindModule<StandInSdks>();
    return sdks ? &sdks->ads : nullptr;
}

void AdStandInView::OnLateFrame() {
    AdMediationStandIn* ads = StandIn();
    AdStandInScreen screen = ads ? ads->Screen() : AdStandInScreen{};
    bool full = screen.fullScreen != AdStandInScreen::FullScreen::None;
    _banner->SetActive(screen.banner);
    _fullScreen->SetActive(full);
    _closeButton->SetActive(full && screen.closeButton);
    // While no full-screen ad shows, the hidden label keeps its last text.
    if (full)
        _kind->SetText(screen.fullScreen == AdStandInScreen::FullScreen::Rewarded ? "Rewarded video"
                                                                                  : "Interstitial");
}

void AdStandInView::Close() {
    if (auto* ads = StandIn()) ads->CloseFullScreen();
}

void AdStandInView::ClickAd() {
    if (auto* ads = StandIn()) ads->ClickFullScreen();
}

void AdStandInView::ClickBanner() {
    if (auto* ads = StandIn()) ads->ClickBanner();
}

}  // namespace sdk
