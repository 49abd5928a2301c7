#pragma once
// What the game runs on: the clock, the kind of platform, the device's facts and the few calls that leave
// the process (a haptic, a web page). The desktop build and the tests each supply one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Runtime.h"

namespace hf {

/// The platform the game believes it runs on; the desktop build is the development editor.
enum class RuntimePlatform { Editor, Android, IPhonePlayer };

/// "editor", "android" or "ios".
std::string_view PlatformName(RuntimePlatform platform);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Who the application is; the game supplies it.
struct ApplicationIdentity {
    std::string applicationId;  // the package or bundle id
    std::string version;
    std::string installerName;  // the store that installed it; empty when installed by hand
};

/// Facts about the device and the application, read once at start.
struct DeviceFacts {
    std::string deviceId;  // a random id kept for this application
    std::string model;
    std::string operatingSystem;  // "Linux 6.1.0-18-amd64", "Android OS 13 / API-33", ...
    std::string language;         // the language's English name: "English", "French", "Unknown"
    NetworkReachability reachability = NetworkReachability::NotReachable;
    std::string processorType;
    int processorCount = 1;
    int processorFrequencyMHz = 0;
    std::string timeZone;  // "Europe/Paris", or the zone's abbreviation
    int systemMemoryMB = 0;
    std::string installerName;
    std::string applicationId;
    std::string version;
    std::string engineVersion;
};

/// The answer to an advertising-id request: empty id when the platform has none.
struct AdvertisingIdAnswer {
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string error;
};

/// The machine below the game. It is a runtime module so that asynchronous answers arrive at step 1.
class IPlatform : public RuntimeModule {
public:
    /// Seconds of a clock that never steps back; only differences mean something.
    virtual double MonotonicSeconds() const = 0;
    /// Milliseconds since 1970-01-01 UTC, as the wall clock says (it may step).
    virtual int64_t WallClockMilliseconds() const = 0;
    /// Waits; the frame pacing calls it.
    virtual void Sleep(double seconds) = 0;
    virtual RuntimePlatform Platform() const = 0;
    virtual const DeviceFacts& Device() const = 0;
    /// Answers on a later frame, never inside the call.
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) = 0;
    /// A short vibration of `seconds` at `strength` in [0, 1]; nothing where the device cannot.
    virtual void Vibrate(double seconds, float strength) = 0;
    /// Opens an http or https address in the browser; anything else is refused and logged.
    bool OpenUrl(const std::string& url);

protected:
    /// Hands a checked address to the browser.
    virtual bool OpenCheckedUrl(const std::string& url) = 0;
};

/// The version of this runtime, reported as the engine's version.
inline constexpr const char* EngineVersion = "hf-runtime 1.0";

/// Whether `url` is an http or https address that may be handed to the browser.
bool IsOpenableUrl(std::string_view url);

/// The English name of a language code ("en", "pt-BR"): "English", "Portuguese"; "Unknown" otherwise.
std::string LanguageName(std::string_view code);

}  // namespace hf
