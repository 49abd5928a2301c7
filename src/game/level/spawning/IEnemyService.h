#pragma once
// The enemy service as the level's statistics and tasks see it.
#include "engine/core/Signal.h"

namespace hive {

class Enemy;
class IEnemyStorage;

/// Creates the level's enemies, registers them and relays their kills.
class IEnemyService {
public:
    virtual ~IEnemyService() = default;
    /// Raised with the enemy when it is killed, after it has left the storage.
    virtual hf::Signal<Enemy&>& EnemyKilled() = 0;
    virtual IEnemyStorage& EnemyStorage() = 0;
};

}  // namespace hive
