#pragma once
// The publisher layer's back-end: it logs every event and tells the layer when a level starts and ends.
#include "game/analytics/AnalyticService.h"

namespace hive {

class KestrumAnalyticsService : public AnalyticService {
public:
    void Send(const std::string& analyticEvent) override;
    void SendProgression(ProgressionStatus status, const std::string& p1, const std::string& p2) override;
    void SendProgression(ProgressionStatus status, const std::string& p1) override;
    void SendDesignEvent(const std::string& a, const std::string& b) override;
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) override;
    void SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override;
    void SendDesignEvent(const std::string& eventId, float value) override;

    static void NotifyLevelStarted(int levelIndex);
    static void NotifyLevelFinished(bool won);
    static void EnsureReady();
};

}  // namespace hive
