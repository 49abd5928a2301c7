#pragma once
// Posts the layer's JSON documents to the publisher's server without waiting for them.
#include <functional>
#include <optional>
#include <string>

#include "kestrum/BaseManager.h"

namespace kestrum {

/// Sends requests through the bound HTTP poster; only requests with a callback have their answer read.
class RequestManager : public BaseManager {
public:
    static constexpr int VERSION = 6;
    /// Receives the answer's text, or nothing after a connection or protocol error.
    using OnComplete = std::function<void(const std::optional<std::string>& response)>;

    void OnCreated() override;

    /// The configured base address of the analytics server (ending in "/v"); empty keeps it closed.
    std::string URL_PROD() const;
    void SendPost(const std::string& url, const std::string& json, OnComplete onComplete);
    /// The address of `route` below the server's base, or empty when no base address is configured.
    std::string GetUrlEmpty(const std::string& route) const;
    /// Gives pending requests up to `seconds` to leave (the application quits).
    void Flush(double seconds);

    std::string GetDeviceKey() const;
    std::string GetDeviceAdvertisingId() const;
    std::string GetAdvertisingId() const;
    int GetDevicePlatform() const { return 2; }
    int GetPlatform() const { return 2; }
    std::string GetGameKey() const;
    std::string GetGameVersion() const;
    std::string GetGameAbTesting() const;

    /// Logs "[Kestrum - Request]" + message when the configuration asks for request logs; the game key
    /// is masked.
    void DebugLog(const std::string& message) const;
};

}  // namespace kestrum
