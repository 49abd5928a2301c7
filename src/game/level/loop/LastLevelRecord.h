#pragma once
// What the lobby shows of the level that ended last.
#include "game/data/LevelStaticData.h"

namespace hive {

/// Read-only once made: the finished level, whether its victory moved the progress on, and its reward.
class LastLevelRecord {
public:
    LastLevelRecord(int lastLevelIndex, bool wasCurrentProgressLevel, const hive::RewardContainer& reward)
        : _lastLevelIndex(lastLevelIndex),
          _wasCurrentProgressLevel(wasCurrentProgressLevel),
          _reward(reward) {}

    int LastLevelIndex() const { return _lastLevelIndex; }
    /// True only after a victory on the level whose victory adds progress.
    bool WasCurrentProgressLevel() const { return _wasCurrentProgressLevel; }
    /// The coins and gems paid for the level.
    const hive::RewardContainer& RewardContainer() const { return _reward; }

private:
    int _lastLevelIndex;
    bool _wasCurrentProgressLevel;
    hive::RewardContainer _reward;
};

}  // namespace hive
