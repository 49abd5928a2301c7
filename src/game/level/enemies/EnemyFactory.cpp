/*
 * Builds an enemy from the template in its type's static data, places it under the given parent
 * and returns its Enemy component, throwing if the template or that component is missing.
 */
#include "game/level/enemies/EnemyFactory.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/data/EnemyStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/enemies/Enemy.h"

namespace hive {

Enemy& EnemyFactory::CreateEnemy(EnemyTypeID enemyTypeID, hf::Vec3 position, hf::Quat rotation,
                                 hf::SceneObject& parent) {
    const EnemyStaticData& data = _staticData.ForEnemy(enemyTypeID);
    const hf::SceneObject* prefab = data.Prefab.Get();
    if (!prefab) throw hf::ArgumentNullError("no template for the enemy " + hf::EnumName(enemyTypeID));
    hf::SceneObject& object = Instantiate(*prefab);
    object.SetPositionAndRotation(position, rotation);
    object.SetParent(&parent, true);
    auto* enemy = object.GetComponent<Enemy>();
    if (!enemy) {
        // The copy already sits under the parent, so it is removed before the throw rather than
        // left behind.
        object.Destroy();
        throw hf::ArgumentOutOfRangeError("the template of " + hf::EnumName(enemyTypeID) + " has no Enemy");
    }
    return *enemy;
}

}  // namespace hive
