#pragma once
// The damage of enemy types in the level being played.
#include "game/data/TypeIds.h"

namespace hive {

class IStaticDataService;
class ILevelManagerService;
class ILevelLoopService;

class IEnemyCalculator {
public:
    virtual ~IEnemyCalculator() = default;
    virtual int EnemyDamageFor(EnemyTypeID typeID) = 0;
};

/// Scales an enemy type's melee damage by the current level's enemy power.
class EnemyCalculator : public IEnemyCalculator {
public:
    EnemyCalculator(IStaticDataService& staticData, ILevelManagerService& levelManager,
                    ILevelLoopService& levelLoopService);
    int EnemyDamageFor(EnemyTypeID typeID) override;

private:
    IStaticDataService& _staticData;
    ILevelManagerService& _levelManager;
    ILevelLoopService& _levelLoopService;
};

}  // namespace hive
