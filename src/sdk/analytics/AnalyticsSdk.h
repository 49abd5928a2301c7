#pragma once
// Our stand-in for the analytics service's SDK: it records each event in the journal and uses no network.
#include <string>

#include "engine/scene/Component.h"

namespace sdk {

enum class AnalyticsProgression { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AnalyticsAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AnalyticsAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AnalyticsAdError {
    Undefined,
    Unknown,
    Offline,
    NoFill,
    InternalError,
    InvalidRequest,
    UnableToPrecache
};

/// The process-wide client of the analytics service, as an SDK offers it.
class AnalyticsSdk {
public:
    static AnalyticsSdk& Instance();

    /// The initialise call; the SDK is ready from then on.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    void NewDesignEvent(const std::string& eventId);
    void NewDesignEvent(const std::string& eventId, float value);
    void NewProgressionEvent(AnalyticsProgression status, const std::string& progression01,
                             const std::string& progression02 = {});
    void NewAdEvent(AnalyticsAdAction action, AnalyticsAdType type, const std::string& sdkName,
                    const std::string& placement);
    void NewAdEvent(AnalyticsAdAction action, AnalyticsAdType type, const std::string& sdkName,
                    const std::string& placement, AnalyticsAdError error);
    /// Forgets the initialise call (the process's runtime has ended).
    void Reset() { _initialized = false; }

private:
    bool _initialized = false;
};

/// The SDK's main component: its object is what the game looks for to know the SDK is in the scene.
class AnalyticsSdkBehaviour : public hf::Component {};

/// The SDK's special-events component: tells the SDK when the application pauses and quits.
class AnalyticsSdkEvents : public hf::Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

/// The name of the object that carries the SDK's components.
inline constexpr const char* AnalyticsSdkObjectName = "AnalyticsSdk";

}  // namespace sdk
