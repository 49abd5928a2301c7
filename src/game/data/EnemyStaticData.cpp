/*
 * Ties an enemy type's values, its attack and its possible drops to their text keys.
 */
#include "game/data/EnemyStaticData.h"

namespace hive {

void EnemyAttack::Describe(hf::Fields& fields) {
    fields.Optional("EnemyDamage", EnemyDamage);
    fields.Optional("DistanceToAttack", DistanceToAttack);
    fields.Optional("AttackReload", AttackReload);
    fields.Optional("AttackTime", AttackTime);
}

// The chance is passed on as read; nothing here holds it to 0..1.
void EnemyPickableSpawnConfig::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("ChanceToSpawn", ChanceToSpawn);
}

void EnemyStaticData::Describe(hf::Fields& fields) {
    fields.Optional("ClassID", ClassID);
    fields.Optional("TypeID", TypeID);
    fields.Optional("Prefab", Prefab);
    // The key is in capitals here, unlike the "Ico" of pickable items.
    fields.Optional("ICO", ICO);
    fields.Optional("StartHealth", StartHealth);
    // The attack values form a nested record, so their keys belong under this one and not beside
    // StartHealth.
    fields.Optional("EnemyAttack", EnemyAttack);
    fields.Optional("PickableSpawnConfigs", PickableSpawnConfigs);
    fields.Optional("SizeRange", SizeRange);
    fields.Optional("MoveSpeed", MoveSpeed);
}

}  // namespace hive
