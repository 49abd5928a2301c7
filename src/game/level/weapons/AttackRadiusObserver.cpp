/*
 * Turns trigger contacts of the sphere into enemy enter and exit signals, and keeps the collider
 * and the visible ring at the same radius. Contacts with objects that carry no IEnemy are dropped.
 */
#include "game/level/weapons/AttackRadiusObserver.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/level/characters/IEnemy.h"

namespace hive {

void AttackRadiusObserver::Describe(hf::Fields& fields) {
    fields.Required("_sphereCollider", _sphereCollider);
    fields.Required("_viusalRadius", _viusalRadius);
    fields.Constructor(this, &AttackRadiusObserver::Constructor);
}

void AttackRadiusObserver::Constructor(IStaticDataService& staticData) {
    _staticData = &staticData;
}

float AttackRadiusObserver::Radius() const {
    return _sphereCollider->Radius();
}

void AttackRadiusObserver::SetRadius(float radius) {
    // A radius of 3 scales the ring to 6, while the collider takes the 3 itself.
    _viusalRadius->SetLocalScale(hf::Vec3(2 * radius));
    // The setting decides only whether the ring is seen; the collider gets its radius either way.
    _viusalRadius->SetActive(_staticData->Balance().GameDefaults.EnableVisualAttackRadius);
    _sphereCollider->SetRadius(radius);
}

void AttackRadiusObserver::OnTriggerEnter(hf::Collider& other) {
    if (auto* enemy = other.Object().GetComponent<IEnemy>()) _onEnemyEnter(*enemy);
}

void AttackRadiusObserver::OnTriggerExit(hf::Collider& other) {
    if (auto* enemy = other.Object().GetComponent<IEnemy>()) _onEnemyExit(*enemy);
}

}  // namespace hive
