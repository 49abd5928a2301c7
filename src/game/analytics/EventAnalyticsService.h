#pragma once
// Behaviour events into the analytics chain: the interface and the service that maps events onto
// progression and design calls.
#include <optional>

#include "game/analytics/AnalyticEvents.h"
#include "game/analytics/AnalyticService.h"

namespace hive {

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual void Send(const IAnalyticEvent* analyticEvent) = 0;
};

/// Maps an event onto the back-end: a progression rule by name, else its first numeric entry as a
/// valued design event, else its first two entries as segments, else its name.
class EventAnalyticsService : public IAnalyticService {
public:
    explicit EventAnalyticsService(AnalyticService& analytics) : _analytics(analytics) {}
    void Send(const IAnalyticEvent* analyticEvent) override;

    /// An entry read as an integer, or none when it is missing, null or not a number.
    static std::optional<int32_t> ReadInt(const IAnalyticEvent& e, const std::string& key);

private:
    bool TrySendProgression(const IAnalyticEvent& e);
    AnalyticService& _analytics;
};

}  // namespace hive
