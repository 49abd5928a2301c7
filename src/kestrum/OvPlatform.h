#pragma once
// The few platform services that the publisher layer needs, each behind a narrow interface that the
// platform's own preference store, HTTP client and device information are fitted to.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hf {
class AssetStore;
class Runtime;
}  // namespace hf

namespace sdk {
class IAdMediationSdk;
class IAttributionSdk;
class ISocialSdk;
}  // namespace sdk

namespace kestrum {

/// The device's flat preference store: integers, floats and strings by key. Setters change memory only;
/// `Save` writes the store to the device.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

/// How one request ended: `transportError` for a connection or protocol failure, else the HTTP status.
struct HttpResult {
    bool transportError = false;
    long status = 0;
    std::string body;
    std::string error;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Sends requests without waiting; each ends on the main thread, on a later frame, through its callback.
class IHttpPoster {
public:
    virtual ~IHttpPoster() = default;
    virtual void Post(const std::string& url, std::string body, const HttpHeaders& headers,
                      std::function<void(const HttpResult&)> done) = 0;
    /// Gives the pending requests up to `seconds` to leave (the application is quitting).
    virtual void Flush(double seconds) = 0;
};

/// What the device and the application report of themselves.
struct DeviceFacts {
    std::string deviceKey;  // the device's unique identifier
    std::string model;
    std::string osVersion;
    int memoryMb = 0;
    int processorCount = 0;
    int processorFrequencyMhz = 0;
    std::string processorType;
    std::string appVersion;
    std::string bundleId;
    std::string installerName;
};

/// The device: its facts, its language, the clock, and the few requests the layer makes of it.
class IOvDevice {
public:
    virtual ~IOvDevice() = default;
    virtual DeviceFacts Facts() const = 0;
    /// The system language by its English name, as the platform names it ("French", "ChineseSimplified").
    virtual std::string SystemLanguage() const = 0;
    /// UTC wall-clock time in Unix milliseconds.
    virtual int64_t UnixMilliseconds() const = 0;
    /// Installed from the editor or as a developer build, or running as a debug build.
    virtual bool IsTestBuild() const = 0;
    /// Asks for the advertising id; `done` receives it later (empty when the platform has none).
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) = 0;
    /// Opens a web page in the system browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Everything the layer runs on, bound once by the game's start-up before the layer starts.
struct OvServices {
    hf::Runtime* runtime = nullptr;
    hf::AssetStore* assets = nullptr;
    IKeyValueStore* store = nullptr;
    IHttpPoster* http = nullptr;
    IOvDevice* device = nullptr;
    sdk::IAdMediationSdk* ads = nullptr;
    sdk::IAttributionSdk* attribution = nullptr;
    sdk::ISocialSdk* social = nullptr;

    bool Complete() const {
        return runtime && assets && store && http && device && ads && attribution && social;
    }
};

}  // namespace kestrum
