/*
 * Forwards level starts and ends to the publisher layer's manager; while its instance pointer is
 * null, both do nothing.
 */
#include "game/analytics/PublisherGameHooks.h"

#include "kestrum/OvManager.h"

namespace hive {

void PublisherGameHooks::OnGameStarted(int levelNumber) {
    if (auto* manager = kestrum::OvManager::instance) manager->OnGameStarted(levelNumber);
}

void PublisherGameHooks::OnGameFinished(bool won) {
    if (auto* manager = kestrum::OvManager::instance) manager->OnGameFinished(won);
}

}  // namespace hive
