/*
 * Binds the members of the parameter structs to the names under which hf::Fields handles them. A
 * nested struct is passed as one field and has its own Describe, so a weapon reaches its ricochet
 * values through BulletForce. The methods are not virtual, which is why a derived grenade struct
 * calls the Describe of its base itself. Some of these names appear again in the dotted keys that
 * AddPerkTimingCheck reports, so a renamed field needs the same change there.
 */
#include "game/data/Parameters.h"

namespace hive {

void BulletRicochet::Describe(hf::Fields& fields) {
    fields.Optional("FirstRicochetCount", FirstRicochetCount);
    fields.Optional("Chance", Chance);
    fields.Optional("RicochetLifes", RicochetLifes);
    fields.Optional("DamageDecrease", DamageDecrease);
}

void BulletForce::Describe(hf::Fields& fields) {
    fields.Optional("BulletPenetrationAmount", BulletPenetrationAmount);
    fields.Optional("BulletDamage", BulletDamage);
    fields.Optional("BulletSpeed", BulletSpeed);
    fields.Optional("KnockBackPower", KnockBackPower);
    fields.Optional("StunChance", StunChance);
    // Inside the struct the plain name means the member, which hides the type of the same name;
    // the type needs hive:: in front.
    fields.Optional("BulletRicochet", BulletRicochet);
}

void WeaponParameters::Describe(hf::Fields& fields) {
    fields.Optional("ShotFunnel", ShotFunnel);
    fields.Optional("AttackRadius", AttackRadius);
    fields.Optional("ReloadCooldown", ReloadCooldown);
    fields.Optional("Magazine", Magazine);
    fields.Optional("BulletsPerShot", BulletsPerShot);
    fields.Optional("FireTempo", FireTempo);
    fields.Optional("BulletForce", BulletForce);
}

// The header starts Cooldown at 0, a value that the timing check reports for the balance asset, so
// that asset has to end up with one above 0.
void PlayerParameters::RegenerationParameters::Describe(hf::Fields& fields) {
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("RegenerationPercent", RegenerationPercent);
}

void PlayerParameters::Describe(hf::Fields& fields) {
    fields.Optional("PickableMagnetRadius", PickableMagnetRadius);
    fields.Optional("AttackPriorityRadius", AttackPriorityRadius);
    fields.Optional("MovementSpeed", MovementSpeed);
    fields.Optional("MaxHealth", MaxHealth);
    fields.Optional("UndeadAfterLevelUpTime", UndeadAfterLevelUpTime);
    fields.Optional("Regeneration", Regeneration);
}

// DamageTickDelay, AuraDuration and AuraCooldown must be above 0 in the balance asset; the timing
// check does not look at the radius, damage and slow values.
void AuraParameters::Describe(hf::Fields& fields) {
    fields.Optional("AuraRadius", AuraRadius);
    fields.Optional("DamagePerTick", DamagePerTick);
    fields.Optional("DamageTickDelay", DamageTickDelay);
    fields.Optional("AuraDuration", AuraDuration);
    fields.Optional("AuraCooldown", AuraCooldown);
    fields.Optional("EnemySlowPercent", EnemySlowPercent);
}

void GrenadeParameter::Describe(hf::Fields& fields) {
    fields.Optional("ReloadCooldown", ReloadCooldown);
}

void FragGrenadeParameters::Describe(hf::Fields& fields) {
    // This method hides the base's one, so without this call ReloadCooldown would not be described
    // for the frag grenade.
    GrenadeParameter::Describe(fields);
    fields.Optional("ExplosionRadius", ExplosionRadius);
    fields.Optional("ExplosionDamage", ExplosionDamage);
}

void AcidPuddleParameters::Describe(hf::Fields& fields) {
    fields.Optional("TickDelay", TickDelay);
    fields.Optional("DamagePerTick", DamagePerTick);
    fields.Optional("PuddleLifetime", PuddleLifetime);
    fields.Optional("PuddleSize", PuddleSize);
}

void AcidGrenadeParameters::Describe(hf::Fields& fields) {
    GrenadeParameter::Describe(fields);
    fields.Optional("PuddleParameters", PuddleParameters);
}

void GrenadeParameters::Describe(hf::Fields& fields) {
    fields.Optional("FragGrenadeParameters", FragGrenadeParameters);
    fields.Optional("AcidGrenadeParameters", AcidGrenadeParameters);
}

void SpaceshipLaserStrikeParameters::Describe(hf::Fields& fields) {
    fields.Optional("Chance", Chance);
    fields.Optional("Damage", Damage);
    fields.Optional("LasersAmount", LasersAmount);
}

void DroneParameters::Describe(hf::Fields& fields) {
    fields.Optional("DroneWeapon", DroneWeapon);
}

void BoomerangBladesParameters::Describe(hf::Fields& fields) {
    fields.Optional("BladesAmount", BladesAmount);
    fields.Optional("Damage", Damage);
    fields.Optional("ReloadCooldown", ReloadCooldown);
}

}  // namespace hive
