/*
 * Runs the attribution client: it creates and connects it, then passes on events, consent and ad
 * revenue. Init does the whole start and runs again at every resume, so it must tolerate a client
 * that already exists. The SDK's deep link answer arrives later through a callback and is gathered
 * in attributionData. SendEvent and SetConsent have no effect until there is a client.
 */
#include "kestrum/AttributionManager.h"

#include <algorithm>

#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvConfig.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/attribution/AttributionSdk.h"

namespace kestrum {

namespace {
// The text is taken by value so that the copy can be lowercased. "True" and "TRUE" count as true;
// "1" and "yes" do not. The unsigned char matters because tolower is undefined for negative
// values.
bool IsTrueText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}
}  // namespace

void AttributionManager::Init() {
    const OvServices& s = OvBootstrapper::Services();
    OvManager* root = ovManager();
    if (!s.attribution || !root) return;
    if (!s.attribution->HasClient()) {
        if (root->ovConfig.API_KEY.empty()) {
            OvConfig::LogWarning("[Attribution] no API_KEY: the attribution SDK is not started");
            return;
        }
        // If creation fails, nothing below runs, and the next resume makes a new attempt.
        if (!s.attribution->CreateClient(root->ovConfig.API_KEY)) return;
    }
    s.attribution->SetCustomerUserId(OvConfig::deviceKey());
    s.attribution->Connect();
    // The answer may come after this manager is gone; the weak reference then yields null and the
    // answer is dropped.
    hf::Ref<AttributionManager> self(this);
    s.attribution->RequestDeferredDeeplink([self](const std::map<std::string, std::string>& data) {
        if (auto* me = self.TryGet()) me->DeferredDeeplinkCallback(data);
    });
    // Once: every resume starts the client again, and a second subscription would report each
    // impression twice.
    if (!_impressionsSubscribed && s.ads) {
        // Set only when the ads service is present, so a start without it leaves the subscription
        // to a later Init.
        _impressionsSubscribed = true;
        sdk::IAttributionSdk* attribution = s.attribution;
        s.ads->ImpressionReported.Connect(
            *this, [attribution](const sdk::AdInfo& info) { attribution->LogAdRevenue(info); });
    }
}

// True means only that the event was handed to the SDK; false means there was no client, and the
// event is not queued here.
bool AttributionManager::SendEvent(const std::string& eventName) {
    auto* attribution = OvBootstrapper::Services().attribution;
    if (!attribution || !attribution->HasClient()) return false;
    attribution->SendEvent(eventName);
    return true;
}

void AttributionManager::SetConsent(bool consent) {
    auto* attribution = OvBootstrapper::Services().attribution;
    if (attribution && attribution->HasClient()) attribution->SetOptIn(consent);
}

// Keys missing from `data` leave their fields as they were, so a second answer is merged over the
// first. Even an empty answer sets is_init.
void AttributionManager::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
    attributionData.is_init = true;
    auto copy = [&](const char* key, std::optional<std::string>& field) {
        if (auto it = data.find(key); it != data.end()) field = it->second;
    };
    copy("advertising_id", attributionData.advertising_id);
    copy("ad_network", attributionData.ad_network);
    copy("campaign_id", attributionData.campaign_id);
    copy("campaign_name", attributionData.campaign_name);
    copy("site_id", attributionData.site_id);
    copy("referrer", attributionData.referrer);
    copy("deferred_deeplink_url", attributionData.deferred_deeplink_url);
    if (auto it = data.find("clicked_attribution_link"); it != data.end())
        attributionData.clicked_attribution_link = IsTrueText(it->second);
    if (auto it = data.find("is_first_session"); it != data.end())
        attributionData.is_first_session = IsTrueText(it->second);
}

// Sorts the interstitial count into bands 0 to 7: 4 gives 1, 12 gives 3, and 50 or more gives 7.
int AttributionManager::GetInters() const {
    OvManager* root = ovManager();
    int n = root && root->dataManager ? root->dataManager->GetInterstitialsNb() : 0;
    if (n <= 0) return 0;
    if (n < 5) return 1;
    if (n < 10) return 2;
    if (n < 15) return 3;
    if (n < 20) return 4;
    if (n < 25) return 5;
    if (n < 50) return 6;
    return 7;
}

// The bands are multiples of 8, so they never overlap the 0 to 7 of GetInters: 2 rewarded ads give
// 16, and 16 + 3 = 19 still tells both apart.
int AttributionManager::GetRewards() const {
    OvManager* root = ovManager();
    int n = root && root->dataManager ? root->dataManager->GetRewardedsNb() : 0;
    if (n <= 0) return 0;
    if (n == 1) return 8;
    if (n == 2) return 16;
    if (n < 5) return 24;
    if (n < 10) return 32;
    if (n < 15) return 40;
    if (n < 20) return 48;
    return 56;
}

void AttributionManager::OnApplicationPause(bool paused) {
    if (!paused) Init();
}

}  // namespace kestrum
