#pragma once
// The factory of enemies.
#include "engine/core/Math.h"
#include "game/data/TypeIds.h"
#include "game/level/Factory.h"

namespace hive {

class Enemy;
class IStaticDataService;

class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = default;
    /// Makes the enemy of the type's template, placed and put under `parent`; it is not registered.
    virtual Enemy& CreateEnemy(EnemyTypeID enemyTypeID, hf::Vec3 position, hf::Quat rotation,
                               hf::SceneObject& parent) = 0;
};

/// Instantiates the `Prefab` of each enemy record with its components injected.
class EnemyFactory : public Factory, public IEnemyFactory {
public:
    EnemyFactory(hf::AssetStore& assets, hf::IResolver& resolver, IStaticDataService& staticData)
        : Factory(assets, resolver), _staticData(staticData) {}
    Enemy& CreateEnemy(EnemyTypeID enemyTypeID, hf::Vec3 position, hf::Quat rotation,
                       hf::SceneObject& parent) override;

private:
    IStaticDataService& _staticData;
};

}  // namespace hive
