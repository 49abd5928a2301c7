#pragma once
// Our stand-in for the attribution SDK: it records each call in the journal (never the service's key)
// and answers the deferred deep link on a later frame.
#include <map>
#include <string>
#include <vector>

#include "sdk/DeferredCalls.h"
#include "sdk/attribution/AttributionSdk.h"

namespace sdk {

class AttributionStandIn : public IAttributionSdk {
public:
    bool CreateClient(const std::string& apiKey) override;
    bool HasClient() const override { return _client; }
    void SetCustomerUserId(const std::string& userId) override;
    void Connect() override;
    void RequestDeferredDeeplink(
        std::function<void(const std::map<std::string, std::string>&)> done) override;
    void SendEvent(const std::string& eventName) override;
    void SetOptIn(bool optIn) override;
    void LogAdRevenue(const AdInfo& impression) override;

    void Update(double seconds) { _later.Update(seconds); }

    // What a test can set and read.
    std::map<std::string, std::string> deeplinkData;
    std::vector<std::string> sentEvents;
    int connects = 0;
    int adRevenueLogs = 0;

private:
    bool _client = false;
    DeferredCalls _later;
};

}  // namespace sdk
