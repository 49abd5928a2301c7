#pragma once
// The back-end over the analytics service's SDK, with the rules that make design ids safe to send.
#include <string>
#include <vector>

#include "game/analytics/AnalyticService.h"

namespace hive {

class SdkAnalyticService : public AnalyticService {
public:
    /// Empty becomes "na"; ":" becomes "_"; trimmed; at most 16 characters.
    static std::string SanitizeDesignSegment(const std::string& segment);
    /// Empty becomes "na"; the first five parts between ":" are each sanitised.
    static std::string SanitizeDesignEventId(const std::string& eventId);
    /// Empty becomes "na"; the first five segments are each sanitised and joined by ":".
    static std::string BuildDesignEventId(const std::vector<std::string>& segments);

    void Send(const std::string& analyticEvent) override;
    void SendProgression(ProgressionStatus status, const std::string& p1, const std::string& p2) override;
    void SendProgression(ProgressionStatus status, const std::string& p1) override;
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
    static bool IsReady();
    void SendSegments(const std::vector<std::string>& segments);
};

}  // namespace hive
