#pragma once
// The number sets that describe the player, the weapons and the perk weapons; filled from static data and
// never written at run time (whoever changes values works on a copy).
#include "engine/assets/Fields.h"

namespace hive {

/// Ricochet values that each bullet carries.
struct BulletRicochet {
    int FirstRicochetCount = 0;
    float Chance = 0;
    int RicochetLifes = 0;
    float DamageDecrease = 0.5f;
    void Describe(hf::Fields& fields);
};

/// What one bullet carries to the enemy it hits.
struct BulletForce {
    int BulletPenetrationAmount = 0;
    float BulletDamage = 0;
    float BulletSpeed = 0;
    float KnockBackPower = 0;
    float StunChance = 0;
    hive::BulletRicochet BulletRicochet;
    void Describe(hf::Fields& fields);
};

/// How a weapon fires: at upgrade level 0, at its highest level, or the drone's gun.
struct WeaponParameters {
    float ShotFunnel = 0;
    float AttackRadius = 0;
    float ReloadCooldown = 0;
    int Magazine = 0;
    int BulletsPerShot = 0;
    float FireTempo = 0;
    hive::BulletForce BulletForce;
    void Describe(hf::Fields& fields);
};

/// Base values of the player character.
struct PlayerParameters {
    struct RegenerationParameters {
        float Cooldown = 0;
        float RegenerationPercent = 0;
        void Describe(hf::Fields& fields);
    };
    float PickableMagnetRadius = 2.5f;
    float AttackPriorityRadius = 0.35f;
    float MovementSpeed = 0;
    int MaxHealth = 50;
    float UndeadAfterLevelUpTime = 1.0f;
    RegenerationParameters Regeneration;
    void Describe(hf::Fields& fields);
};

/// Base values of the energetic aura.
struct AuraParameters {
    float AuraRadius = 0;
    float DamagePerTick = 0;
    float DamageTickDelay = 0;
    float AuraDuration = 0;
    float AuraCooldown = 0;
    float EnemySlowPercent = 0;
    void Describe(hf::Fields& fields);
};

/// What both grenades have.
struct GrenadeParameter {
    float ReloadCooldown = 0;
    void Describe(hf::Fields& fields);
};

struct FragGrenadeParameters : GrenadeParameter {
    float ExplosionRadius = 0;
    float ExplosionDamage = 0;
    void Describe(hf::Fields& fields);
};

struct AcidPuddleParameters {
    float TickDelay = 0;
    float DamagePerTick = 0;
    float PuddleLifetime = 0;
    float PuddleSize = 0;
    void Describe(hf::Fields& fields);
};

struct AcidGrenadeParameters : GrenadeParameter {
    AcidPuddleParameters PuddleParameters;
    void Describe(hf::Fields& fields);
};

/// Base values of both grenades.
struct GrenadeParameters {
    hive::FragGrenadeParameters FragGrenadeParameters;
    hive::AcidGrenadeParameters AcidGrenadeParameters;
    void Describe(hf::Fields& fields);
};

/// Base values of the laser strike from the spaceship.
struct SpaceshipLaserStrikeParameters {
    float Chance = 0;
    float Damage = 0;
    int LasersAmount = 0;
    void Describe(hf::Fields& fields);
};

/// The drone fires like a weapon with these values.
struct DroneParameters {
    WeaponParameters DroneWeapon;
    void Describe(hf::Fields& fields);
};

/// Base values of the orbiting blades.
struct BoomerangBladesParameters {
    int BladesAmount = 0;
    float Damage = 0;
    float ReloadCooldown = 0;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
