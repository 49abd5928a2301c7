#pragma once
// Tells the publisher layer when a level starts and ends, when the layer is running.
#include "game/analytics/AnalyticsBootstrap.h"

namespace hive {

class PublisherGameHooks : public IPublisherGameHooks {
public:
    void OnGameStarted(int levelNumber) override;
    void OnGameFinished(bool won) override;
};

}  // namespace hive
