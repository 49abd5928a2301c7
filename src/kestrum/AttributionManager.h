#pragma once
// The adapter of the mobile attribution SDK: its client, the deferred deep link and the milestone events.
#include <map>
#include <string>

#include "kestrum/AnalyticsRecords.h"
#include "kestrum/MmpManager.h"

namespace kestrum {

/// Drives the attribution SDK; its object stays off until the ad-mediation SDK is ready.
class AttributionManager : public MmpBaseManager {
public:
    AttributionData attributionData;

    void Init() override;
    bool SendEvent(const std::string& eventName) override;
    void SetConsent(bool consent) override;
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);
    int GetInters() const;
    int GetRewards() const;

    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override {}

private:
    bool _impressionsSubscribed = false;
};

}  // namespace kestrum
