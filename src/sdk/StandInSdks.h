#pragma once
// The stand-ins for the ad-mediation, attribution and social SDKs of one runtime, answered every frame.
#include "engine/scene/Runtime.h"
#include "sdk/ads/AdMediationStandIn.h"
#include "sdk/attribution/AttributionStandIn.h"
#include "sdk/social/SocialStandIn.h"

namespace sdk {

/// Owns the three stand-ins and lets each answer at the start of every frame, in real time.
class StandInSdks : public hf::RuntimeModule {
public:
    explicit StandInSdks(hf::Runtime& runtime) : _runtime(runtime) {}
    void OnFrameBegin() override;

    AdMediationStandIn ads;
    AttributionStandIn attribution;
    SocialStandIn social;

private:
    hf::Runtime& _runtime;
};

/// Adds the stand-ins to `runtime`; they go with it.
StandInSdks& AddStandInSdks(hf::Runtime& runtime);

}  // namespace sdk
