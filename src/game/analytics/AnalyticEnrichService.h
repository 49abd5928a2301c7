#pragma once
// Adds the session and device fields to every behaviour event before it goes on.
#include "game/analytics/EventAnalyticsService.h"

namespace hive {

class IPersistenceProgressService;
class IDeviceDataService;
struct AnalyticsData;

class AnalyticEnrichService : public IAnalyticService {
public:
    /// Keeps the session record that the holder has now, for the rest of the run.
    AnalyticEnrichService(IAnalyticService& analyticService, IPersistenceProgressService& progressService,
                          IDeviceDataService& deviceData);
    void Send(const IAnalyticEvent* analyticEvent) override;

    /// The local time zone's offset from UTC in seconds, as a decimal text ("3600" for UTC+1).
    static std::string TimeZoneOffsetSeconds();

private:
    IAnalyticService& _analyticService;
    IDeviceDataService& _deviceData;
    AnalyticsData* _analyticsData;
};

}  // namespace hive
