#pragma once
// Kill statistics of the running level.
#include "engine/core/Signal.h"

namespace hive {

/// Counts the kills that the enemy service reports while this is the current level's counter; it stops
/// counting when it is destroyed, which the next level start does by replacing it.
class LevelStatsController : public hf::Tracked {
public:
    /// Takes the enemy service's kill event and starts counting.
    template <class... Args>
    explicit LevelStatsController(hf::Signal<Args...>& enemyKilled) {
        enemyKilled.Connect(*this, [this](Args...) { ++_totalEnemyKilled; });
    }
    LevelStatsController(const LevelStatsController&) = delete;
    LevelStatsController& operator=(const LevelStatsController&) = delete;

    int TotalEnemyKilled() const { return _totalEnemyKilled; }

private:
    int _totalEnemyKilled = 0;
};

}  // namespace hive
