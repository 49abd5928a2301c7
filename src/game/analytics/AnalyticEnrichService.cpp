/*
 * Copies the incoming event, appends session and device fields to the copy, and passes that to the
 * wrapped service, so the caller's event stays unchanged. The session record and the device
 * service are read anew on every send.
 */
#include "game/analytics/AnalyticEnrichService.h"

#include <ctime>

#include "game/device/DeviceDataService.h"
#include "game/profile/PersistenceProgressService.h"

namespace hive {

AnalyticEnrichService::AnalyticEnrichService(IAnalyticService& analyticService,
                                             IPersistenceProgressService& progressService,
                                             IDeviceDataService& deviceData)
    : _analyticService(analyticService),
      _deviceData(deviceData),
      _analyticsData(progressService.GetAnalyticsData()) {}

// The offset is that of the present moment, so it includes daylight saving while in force; west of
// UTC it is negative, "-18000" for UTC-5.
std::string AnalyticEnrichService::TimeZoneOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_gmtoff);
}

void AnalyticEnrichService::Send(const IAnalyticEvent* analyticEvent) {
    if (!analyticEvent) return;
    // AddData throws on a key the event already holds, so no event may use the names below;
    // StartSession's "sessionId" differs from "session_id" and passes.
    EnrichedEvent enriched(*analyticEvent);
    // Without a session record the three session fields go out as zero instead of being left out.
    int64_t sessionId = _analyticsData ? _analyticsData->CurrentSession.Id : 0;
    int32_t sessionNumber = _analyticsData ? _analyticsData->SessionAmount : 0;
    float fps = _analyticsData ? _analyticsData->CurrentSession.FPS : 0.f;
    enriched.AddData("session_id", sessionId);
    enriched.AddData("session_number", sessionNumber);
    enriched.AddData("timezone_offset", TimeZoneOffsetSeconds());
    enriched.AddData("average_fps", fps);
    enriched.AddData("connection_state", _deviceData.IsInternetEnabled());
    enriched.AddData("wifi_state", _deviceData.IsWifiEnabled());
    enriched.AddData("processor_frequency", _deviceData.ProcessorFrequency());
    enriched.AddData("processor_count", static_cast<int32_t>(_deviceData.ProcessorCount()));
    enriched.AddData("processor_type", _deviceData.ProcessorType());
    _analyticService.Send(&enriched);
}

}  // namespace hive
