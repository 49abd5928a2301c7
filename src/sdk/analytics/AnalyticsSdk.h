#pragma once
// Our stand-in for the analytics service's SDK: it records each event in the journal and uses no network.
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace sdk {

enum class AnalyticsProgression { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
HF_ENUM(AnalyticsAdAction, int, Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4,
        Request = 5, Loaded = 6)
HF_ENUM(AnalyticsAdType, int, Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4,
        OfferWall = 5, Banner = 6)
HF_ENUM(AnalyticsAdError, int, Undefined = 0, Unknown = 1, Offline = 2, NoFill = 3, InternalError = 4,
        InvalidRequest = 5, UnableToPrecache = 6)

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
