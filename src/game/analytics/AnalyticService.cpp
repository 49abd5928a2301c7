/*
 * Repeats every analytics call on each back-end in the order given at construction, with the same
 * arguments and on the caller's thread. Nothing is queued or converted here, so each back-end
 * cleans and maps the values for itself.
 */
#include "game/analytics/AnalyticService.h"

namespace hive {

// The text goes on as it came; a back-end that needs a limited form, such as SdkAnalyticService,
// makes it itself.
void MultiAnalyticService::Send(const std::string& e) {
    for (auto* s : _services) s->Send(e);
}

// Each overload calls its exact counterpart, so a back-end can tell a missing second step from an
// empty one.
void MultiAnalyticService::SendProgression(ProgressionStatus st, const std::string& p1,
                                           const std::string& p2) {
    for (auto* s : _services) s->SendProgression(st, p1, p2);
}

void MultiAnalyticService::SendProgression(ProgressionStatus st, const std::string& p1) {
    for (auto* s : _services) s->SendProgression(st, p1);
}

void MultiAnalyticService::SendDesignEvent(const std::string& a, const std::string& b) {
    for (auto* s : _services) s->SendDesignEvent(a, b);
}

void MultiAnalyticService::SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) {
    for (auto* s : _services) s->SendDesignEvent(a, b, c);
}

void MultiAnalyticService::SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                                           const std::string& d) {
    for (auto* s : _services) s->SendDesignEvent(a, b, c, d);
}

void MultiAnalyticService::SendDesignEvent(const std::string& eventId, float value) {
    for (auto* s : _services) s->SendDesignEvent(eventId, value);
}

// An overload without an override here would end in the base type's empty body and reach no
// back-end.
void MultiAnalyticService::SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                                       const std::string& adSdkName, const std::string& adPlacement) {
    for (auto* s : _services) s->SendAdEvent(action, adType, adSdkName, adPlacement);
}

void MultiAnalyticService::SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                                       const std::string& adSdkName, const std::string& adPlacement,
                                       sdk::AnalyticsAdError error) {
    for (auto* s : _services) s->SendAdEvent(action, adType, adSdkName, adPlacement, error);
}

}  // namespace hive
