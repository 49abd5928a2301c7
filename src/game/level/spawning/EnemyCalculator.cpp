/*
 * Computes an enemy type's damage for the selected level by multiplying its configured damage by
 * the level's enemy power. Throws when no level is selected.
 */
#include "game/level/spawning/EnemyCalculator.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "game/data/EnemyStaticData.h"
#include "game/data/LevelStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/profile/LevelManagerService.h"

namespace hive {

EnemyCalculator::EnemyCalculator(IStaticDataService& staticData, ILevelManagerService& levelManager,
                                 ILevelLoopService& levelLoopService)
    : _staticData(staticData), _levelManager(levelManager), _levelLoopService(levelLoopService) {}

int EnemyCalculator::EnemyDamageFor(EnemyTypeID typeID) {
    const LevelStaticData* level = _levelManager.CurrentLevelStaticData();
    if (!level) throw hf::InvalidOperationError("no level is selected");
    // Ties round to the even number: damage 5 at power 0.5 gives 2.5 and returns 2, while damage 7
    // gives 3.5 and returns 4.
    double damage = static_cast<double>(_staticData.ForEnemy(typeID).EnemyAttack.EnemyDamage) *
                    level->EnemiesConfiguration.EnemiesPower;
    return static_cast<int>(hf::RoundHalfToEven(damage));
}

}  // namespace hive
