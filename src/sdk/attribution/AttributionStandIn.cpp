/*
 * Records attribution calls in the journal and keeps counters and a list of event names beside it
 * to read back. The deep-link answer alone is delayed: it waits in the deferred-call queue that
 * Update drives. The other calls finish at once and don't check that a client exists.
 */
#include "sdk/attribution/AttributionStandIn.h"

#include "sdk/Journal.h"
#include "sdk/ads/AdMediationSdk.h"

namespace sdk {

bool AttributionStandIn::CreateClient(const std::string& apiKey) {
    // The key is a secret of the publisher's account: the journal only says whether there was one.
    Journal::Shared().Write("attribution", "createClient", {{"hasKey", !apiKey.empty()}});
    // A later call with an empty key drops the client again.
    _client = !apiKey.empty();
    return _client;
}

void AttributionStandIn::SetCustomerUserId(const std::string& userId) {
    Journal::Shared().Write("attribution", "setCustomerUserId", {{"userId", userId}});
}

void AttributionStandIn::Connect() {
    ++connects;
    Journal::Shared().Write("attribution", "connect");
}

void AttributionStandIn::RequestDeferredDeeplink(
    std::function<void(const std::map<std::string, std::string>&)> done) {
    Journal::Shared().Write("attribution", "requestDeferredDeeplink");
    _later.After(0, [this, done = std::move(done)] {
        // deeplinkData is read when the deferred call runs, so a change made after the request
        // still reaches `done`.
        if (done) done(deeplinkData);
    });
}

void AttributionStandIn::SendEvent(const std::string& eventName) {
    sentEvents.push_back(eventName);
    Journal::Shared().Write("attribution", "event", {{"name", eventName}});
}

void AttributionStandIn::SetOptIn(bool optIn) {
    Journal::Shared().Write("attribution", "setOptIn", {{"optIn", optIn}});
}

void AttributionStandIn::LogAdRevenue(const AdInfo& impression) {
    ++adRevenueLogs;
    Journal::Shared().Write("attribution", "adRevenue",
                            {{"unit", impression.adUnitId}, {"revenue", impression.revenue}});
}

}  // namespace sdk
