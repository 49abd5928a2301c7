#pragma once
// One enemy type: class, key, health, melee attack, drops, size and speed.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/TypeIds.h"

namespace hive {

/// Melee attack values before the level's enemy power.
struct EnemyAttack {
    float EnemyDamage = 1;
    float DistanceToAttack = 1.5f;
    float AttackReload = 1;
    float AttackTime = 0.25f;
    void Describe(hf::Fields& fields);
};

/// One possible drop and its chance in 0..1.
struct EnemyPickableSpawnConfig {
    PickableItemTypeID TypeID = PickableItemTypeID::Nothing;
    float ChanceToSpawn = 0;
    void Describe(hf::Fields& fields);
};

/// A data asset of the folder "StaticData/Enemies".
struct EnemyStaticData {
    EnemyClassID ClassID = EnemyClassID::Small;
    EnemyTypeID TypeID = EnemyTypeID::Nothing;
    hf::TemplateRef<> Prefab;  // made by the enemy factory
    std::string ICO;           // sprite resource path
    int StartHealth = 10;
    hive::EnemyAttack EnemyAttack;
    std::vector<EnemyPickableSpawnConfig> PickableSpawnConfigs;
    hf::Vec2 SizeRange{1, 1};
    float MoveSpeed = 2.5f;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
