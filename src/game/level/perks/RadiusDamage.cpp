/*
 * Finds the living enemies in a sphere by asking physics for colliders on the Enemies layer and
 * mapping them to their IEnemy.
 */
#include "game/level/perks/RadiusDamage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/IEnemy.h"

namespace hive {

std::deque<IEnemy*> RadiusDamage::GetEnemiesOnRadius(hf::Runtime& runtime, hf::Vec3 pos, float radius) {
    std::deque<IEnemy*> found;
    auto& physics = runtime.Module<hf::Physics>();
    for (hf::Collider* collider : physics.OverlapSphere(pos, radius, hf::LayerBit(hf::layer::Enemies))) {
        auto* enemy = collider->Object().GetComponent<IEnemy>();
        // Colliders whose object yields no IEnemy are skipped, as are enemies already dead.
        if (enemy && enemy->IsAlive()) found.push_back(enemy);
    }
    return found;
}

}  // namespace hive
