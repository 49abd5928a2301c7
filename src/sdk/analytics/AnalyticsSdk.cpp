/*
 * Turns each analytics event into one journal entry under "analytics", with the event's details as
 * named fields. The event methods write whether or not Initialize has run; they don't consult the
 * flag it sets. AnalyticsSdkEvents writes to the same journal straight from the application hooks,
 * without going through the AnalyticsSdk instance.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include "sdk/Journal.h"

namespace sdk {

namespace {
const char* ProgressionName(AnalyticsProgression s) {
    switch (s) {
        case AnalyticsProgression::Start:
            return "Start";
        case AnalyticsProgression::Complete:
            return "Complete";
        case AnalyticsProgression::Fail:
            return "Fail";
        // Also catches numbers outside the enum, so the result is a valid string literal for
        // whatever value is cast in.
        default:
            return "Undefined";
    }
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::Instance() {
    // Built on first use and kept for the whole process, so the initialised flag carries over from
    // one runtime to the next unless Reset clears it.
    static AnalyticsSdk sdk;
    return sdk;
}

void AnalyticsSdk::Initialize() {
    _initialized = true;
    Journal::Shared().Write("analytics", "initialize");
}

void AnalyticsSdk::NewDesignEvent(const std::string& eventId) {
    Journal::Shared().Write("analytics", "design", {{"id", eventId}});
}

void AnalyticsSdk::NewDesignEvent(const std::string& eventId, float value) {
    Journal::Shared().Write("analytics", "design", {{"id", eventId}, {"value", static_cast<double>(value)}});
}

void AnalyticsSdk::NewProgressionEvent(AnalyticsProgression status, const std::string& p1,
                                       const std::string& p2) {
    std::vector<std::pair<std::string, JournalValue>> fields{{"status", std::string(ProgressionName(status))},
                                                             {"progression01", p1}};
    // An empty second part leaves the field out instead of recording an empty one.
    if (!p2.empty()) fields.emplace_back("progression02", p2);
    Journal::Shared().Write("analytics", "progression", fields);
}

void AnalyticsSdk::NewAdEvent(AnalyticsAdAction action, AnalyticsAdType type, const std::string& sdkName,
                              const std::string& placement) {
    // Enums are recorded as their numbers: Show for a Banner gives action 2 and adType 6.
    Journal::Shared().Write("analytics", "ad",
                            {{"action", static_cast<int64_t>(action)},
                             {"adType", static_cast<int64_t>(type)},
                             {"sdkName", sdkName},
                             {"placement", placement}});
}

void AnalyticsSdk::NewAdEvent(AnalyticsAdAction action, AnalyticsAdType type, const std::string& sdkName,
                              const std::string& placement, AnalyticsAdError error) {
    // Shares the entry name "ad" with the overload above; the extra "error" field tells them
    // apart.
    Journal::Shared().Write("analytics", "ad",
                            {{"action", static_cast<int64_t>(action)},
                             {"adType", static_cast<int64_t>(type)},
                             {"sdkName", sdkName},
                             {"placement", placement},
                             {"error", static_cast<int64_t>(error)}});
}

void AnalyticsSdkEvents::OnApplicationPause(bool paused) {
    Journal::Shared().Write("analytics", paused ? "pause" : "resume");
}

void AnalyticsSdkEvents::OnApplicationQuit() {
    Journal::Shared().Write("analytics", "quit");
}

}  // namespace sdk
