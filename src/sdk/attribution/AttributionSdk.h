#pragma once
// The mobile attribution service as its SDK offers it: the publisher layer depends on this interface alone.
#include <functional>
#include <map>
#include <string>

namespace sdk {

struct AdInfo;

/// The client of the attribution service; a real SDK is fitted behind it.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    /// Makes the client for the service's key; false when none can be made.
    virtual bool CreateClient(const std::string& apiKey) = 0;
    virtual bool HasClient() const = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Connect() = 0;
    /// Asks for the deferred deep link; `done` receives its data on a later frame.
    virtual void RequestDeferredDeeplink(
        std::function<void(const std::map<std::string, std::string>&)> done) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SetOptIn(bool optIn) = 0;
    /// One paid ad impression, as the ad-mediation SDK reports it.
    virtual void LogAdRevenue(const AdInfo& impression) = 0;
};

}  // namespace sdk
