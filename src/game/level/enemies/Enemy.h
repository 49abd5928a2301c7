#pragma once
// An enemy of the level, as far as the registries and the level loop read it.
#include "game/data/EnemyStaticData.h"
#include "game/level/characters/Character.h"

namespace hive {

/// A fighting enemy; its type comes from the static data that sets it up.
class Enemy : public Character {
public:
    /// The static data given at set-up, or null before.
    const hive::EnemyStaticData* EnemyStaticData() const { return _enemyStaticData; }
    void SetEnemyStaticData(const hive::EnemyStaticData& data) { _enemyStaticData = &data; }

private:
    const hive::EnemyStaticData* _enemyStaticData = nullptr;
};

}  // namespace hive
