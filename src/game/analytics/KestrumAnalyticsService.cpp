/*
 * Writes each event it receives as one debug line and passes level starts and ends to the
 * publisher's hooks. Every path first makes sure that the bootstrap has run, so the first event
 * can itself trigger the start. The level notices are static and need no instance in the chain.
 */
#include "game/analytics/KestrumAnalyticsService.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsBootstrap.h"

namespace hive {

namespace {
// The shared end of all the event methods, which only build the text.
void Line(const std::string& text) {
    AnalyticsBootstrap::EnsureInitialized();
    hf::Log::Debug("[KestrumAnalytics] > {}", text);
}
}  // namespace

void KestrumAnalyticsService::Send(const std::string& e) {
    Line("Send: " + e);
}

void KestrumAnalyticsService::SendProgression(ProgressionStatus s, const std::string& p1,
                                              const std::string& p2) {
    Line("SendProgression: " + hf::EnumName(s) + " " + p1 + "/" + p2);
}

void KestrumAnalyticsService::SendProgression(ProgressionStatus s, const std::string& p1) {
    Line("SendProgression: " + hf::EnumName(s) + " " + p1);
}

void KestrumAnalyticsService::SendDesignEvent(const std::string& a, const std::string& b) {
    Line(a + " " + b);
}

void KestrumAnalyticsService::SendDesignEvent(const std::string& a, const std::string& b,
                                              const std::string& c) {
    Line(a + " " + b + " " + c);
}

void KestrumAnalyticsService::SendDesignEvent(const std::string& a, const std::string& b,
                                              const std::string& c, const std::string& d) {
    Line(a + " " + b + " " + c + " " + d);
}

void KestrumAnalyticsService::SendDesignEvent(const std::string& eventId, float value) {
    Line(fmt::format("{} = {}", eventId, value));
}

void KestrumAnalyticsService::NotifyLevelStarted(int levelIndex) {
    // Must come before the hooks are read, since the publisher layer registers them while it
    // starts.
    AnalyticsBootstrap::EnsureInitialized();
    // Without hooks the notice is dropped. The layer counts levels from one, so index 0 is
    // reported as 1.
    if (auto* hook = AnalyticsBootstrap::PublisherHooks()) hook->OnGameStarted(levelIndex + 1);
}

void KestrumAnalyticsService::NotifyLevelFinished(bool won) {
    AnalyticsBootstrap::EnsureInitialized();
    // Only the outcome is passed on; the level is the one named at the last start.
    if (auto* hook = AnalyticsBootstrap::PublisherHooks()) hook->OnGameFinished(won);
}

void KestrumAnalyticsService::EnsureReady() {
    AnalyticsBootstrap::EnsureInitialized();
}

}  // namespace hive
