/*
 * Keeps enemies and their types in two vectors that share an index, and raises its signals after
 * the lists have changed.
 */
#include "game/level/area/EnemyStorage.h"

#include <algorithm>

#include "game/level/enemies/Enemy.h"

namespace hive {

void EnemyStorage::AddEnemy(Enemy& enemy) {
    const auto* data = enemy.EnemyStaticData();
    _enemies.emplace_back(enemy);
    _types.push_back(data ? data->TypeID : EnemyTypeID::Nothing);
    _onEnemyAdded.Raise(enemy);
}

void EnemyStorage::RemoveEnemy(Enemy& enemy) {
    // Compares addresses without a life check; of duplicate entries the first one goes.
    auto it = std::find_if(_enemies.begin(), _enemies.end(),
                           [&](const hf::Ref<Enemy>& e) { return e.RawUnchecked() == &enemy; });
    if (it != _enemies.end()) {
        // The index is computed from `it`, so this must precede the erase that invalidates it.
        _types.erase(_types.begin() + (it - _enemies.begin()));
        _enemies.erase(it);
    }
    _onEnemyRemoved.Raise(enemy);
}

bool EnemyStorage::HasEnemyType(EnemyTypeID enemyTypeID) const {
    return std::find(_types.begin(), _types.end(), enemyTypeID) != _types.end();
}

}  // namespace hive
