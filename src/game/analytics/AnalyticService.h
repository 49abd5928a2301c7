/*
 * Defines the calls that an analytics back-end can receive and a composite that is itself a
 * back-end, so a caller holding an AnalyticService reference need not know whether one or several
 * stand behind it. Calls come in three groups: progression steps, design events made of segments
 * or of an id with a value, and ad events.
 */
#pragma once
// The analytics back-ends: the base type, and the fan-out over several in a fixed order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace hive {

// SdkAnalyticService casts these numbers straight to the SDK's progression enum, so they must stay
// equal to the SDK's values.
HF_ENUM(ProgressionStatus, int, Undefined = 0, Start = 1, Complete = 2, Fail = 3)

/// A back-end of the analytics chain; every operation does nothing here.
class AnalyticService {
public:
    // Virtual so that a back-end can be destroyed through a pointer to this type.
    virtual ~AnalyticService() = default;
    // The bodies are empty rather than pure so that a back-end overrides just what it reports;
    // KestrumAnalyticsService, for one, leaves out the ad events.
    virtual void Send(const std::string& analyticEvent) { (void)analyticEvent; }
    virtual void SendProgression(ProgressionStatus status, const std::string& progression01,
                                 const std::string& progression02) {
        (void)status, (void)progression01, (void)progression02;
    }
    virtual void SendProgression(ProgressionStatus status, const std::string& progression01) {
        (void)status, (void)progression01;
    }
    // Each argument of the segment overloads is one level of the event id, so a colon inside it
    // does not start a new level in SdkAnalyticService.
    virtual void SendDesignEvent(const std::string& seg1, const std::string& seg2) { (void)seg1, (void)seg2; }
    virtual void SendDesignEvent(const std::string& seg1, const std::string& seg2, const std::string& seg3) {
        (void)seg1, (void)seg2, (void)seg3;
    }
    virtual void SendDesignEvent(const std::string& seg1, const std::string& seg2, const std::string& seg3,
                                 const std::string& seg4) {
        (void)seg1, (void)seg2, (void)seg3, (void)seg4;
    }
    // Here the id may hold several levels parted by colons, as in "skill:buy", and the number
    // travels beside it instead of becoming a segment.
    virtual void SendDesignEvent(const std::string& eventId, float value) { (void)eventId, (void)value; }
    /// The ad events pass the SDK's own action, type and error through unchanged.
    virtual void SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                             const std::string& adSdkName, const std::string& adPlacement) {
        (void)action, (void)adType, (void)adSdkName, (void)adPlacement;
    }
    virtual void SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                             const std::string& adSdkName, const std::string& adPlacement,
                             sdk::AnalyticsAdError error) {
        (void)action, (void)adType, (void)adSdkName, (void)adPlacement, (void)error;
    }
};

/// Calls each back-end in order; one that throws ends the call for the rest.
class MultiAnalyticService : public AnalyticService {
public:
    // The pointers are borrowed: each must be non-null and outlive this object, because the sends
    // use them unchecked and nothing here deletes them.
    explicit MultiAnalyticService(std::vector<AnalyticService*> services) : _services(std::move(services)) {}
    void Send(const std::string& e) override;
    void SendProgression(ProgressionStatus s, const std::string& p1, const std::string& p2) override;
    void SendProgression(ProgressionStatus s, const std::string& p1) override;
    void SendDesignEvent(const std::string& a, const std::string& b) override;
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) override;
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override;
    void SendDesignEvent(const std::string& eventId, float value) override;
    void SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType, const std::string& adSdkName,
                     const std::string& adPlacement) override;
    void SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType, const std::string& adSdkName,
                     const std::string& adPlacement, sdk::AnalyticsAdError error) override;

private:
    std::vector<AnalyticService*> _services;
};

}  // namespace hive
