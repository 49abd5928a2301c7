/*
 * Defines the ids by which records, parameters, windows and tutorial steps refer to each other,
 * each as an int enumeration with explicit numbers. The static data maps use several of them as
 * keys, and error messages print their names. A number has meaning only within its own
 * enumeration: Coin is 1 as a pickable item but 0 as a currency, and Legendary is 2 for weapons
 * but 3 for parameter bonuses. Convert between them by name or by a switch, not by a cast. New
 * entries need an unused number, and existing ones must not be renumbered.
 */
#pragma once
// The integer enumerations that key static data and saved values; their numbers are fixed, since saves,
// data files and reports carry them.
#include "engine/core/Enum.h"

namespace hive {

// Zero does not mean "none" throughout this file: here Nothing is 0, but in TutorialTypeID it is
// -1 because 0 is WeaponUpgrade, and a zero PerkChainTypeID is Damage. Numeric order matters for
// WeaponRareTypeID, since the weapon records are sorted by it, so a new rarity needs a number that
// fits its rank. Numbers do not follow the name suffixes either: Goal1 is 2 in WaveTypeID, and
// SpiderWorker is 10 while SpiderWorker_2 is 20. Arithmetic on ids or loops over a range would
// therefore meet gaps or the wrong kind.
HF_ENUM(WeaponTypeID, int, Nothing = 0, Ak47 = 1, Rifle2 = 2, ShotGun1 = 10, ShotGun2 = 11, MachineGun1 = 20,
        MachineGun2 = 21)

HF_ENUM(WeaponRareTypeID, int, Standart = 0, Medium = 1, Legendary = 2)

HF_ENUM(EnemyTypeID, int, Nothing = 0, SpiderWorker = 10, SpiderSoldier = 11, SpiderWorker_2 = 20,
        SpiderWorker_3 = 21, SpiderWorker_4 = 22, SpiderWorker_5 = 23, SpiderSoldier_2 = 24,
        SpiderSoldier_3 = 25, SpiderSoldier_4 = 26, SpiderSoldier_5 = 27, BossSpiderQueen = 100,
        BossSpiderQueen_2 = 101, BossSpiderQueen_3 = 102, BossSpiderQueen_4 = 103, BossSpiderQueen_5 = 104,
        AlienMagantee_1 = 150, AlienMagantee_2 = 151, AlienMagantee_3 = 152, AlienMagantee_4 = 153,
        AlienTank_1 = 155, AlienTank_2 = 156, AlienTank_3 = 157, AlienTank_4 = 158, AlienHorror_1 = 160,
        AlienHorror_2 = 161, AlienHorror_3 = 162, AlienHorror_4 = 163, AlienBoss_1 = 170, AlienBoss_2 = 171,
        AlienBoss_3 = 172, AlienBoss_4 = 173)

HF_ENUM(EnemyClassID, int, Small = 0, Medium = 1, Large = 2, Boss = 3)

HF_ENUM(GrenadeTypeID, int, Nothing = 0, FragGrenade = 1, AcidGrenade = 2)

HF_ENUM(PickableItemTypeID, int, Nothing = 0, Coin = 1, Card = 2, ExpSmall = 3, ExpMedium = 4, ExpBig = 5,
        Dynamite = 6)

HF_ENUM(PerkChainTypeID, int, Damage = 0, Bullets = 1, Magazine = 2, MaxHP = 3, FragGrenade = 4,
        AcidGrenade = 5, EnergeticAura = 6, Ricochet = 7, BulletsKnockout = 8, MoveSpeed = 9,
        BulletPenetration = 10, FireTempo = 11, AuraSizeBoost = 12, ExplosionRadius = 13,
        SpaceshipLaserStrike = 14, Dron = 15, Blades = 16, Regeneration = 17)

HF_ENUM(ParameterBonusRareTypeID, int, Common = 0, Uncommon = 1, Rare = 2, Legendary = 3)

HF_ENUM(WaveTypeID, int, Disabled = 0, Default = 1, Goal1 = 2, Goal2 = 3, Goal3 = 4, Goal4 = 5, Goal5 = 6,
        Goal6 = 7)

HF_ENUM(TutorialTypeID, int, Nothing = -1, WeaponUpgrade = 0, ShowCollectSkillWindow = 1, CollectSkill = 2,
        StartGame = 3)

HF_ENUM(TutorialsEventTypeID, int, Nothing = 0, SkillWindowClosed = 1)

HF_ENUM(CurrencyTypeID, int, Coin = 0, Gem = 1)

HF_ENUM(WindowTypeId, int, Unknown = 0, LoseWindow = 1, PauseWindow = 2, VictoryWindow = 3,
        PerkCollectWindow = 4, ExitGameWindow = 5, SettingsWindow = 6, WeaponSpecsWindow = 7,
        NewWeaponWindow = 8, ChooseSkillWindow = 9, LastLevelInfoWindow = 10)

/// The parameters that perks and skills change; the gaps between the numbers are no parameters.
HF_ENUM(PerkParameterTypeID, int, Nothing = 0, AddMaxHealth = 1, MovementSpeed = 2, AuraUnlock = 20,
        AuraRadius = 21, AuraDamagePerTick = 22, AuraDamageTickDelay = 23, AuraDuration = 24,
        AuraCooldown = 25, AuraEnemySlowPercent = 26, FragGrenadeUnlock = 50, FragGrenadeReloadCooldown = 51,
        FragGrenadeExplosionRadius = 52, FragGrenadeExplosionDamage = 53, AcidGrenadeUnlock = 60,
        AcidGrenadeReloadCooldown = 61, AcidGrenadePuddleTickDelay = 62, AcidGrenadeDamagePerTick = 63,
        AcidGrenadePuddleLifetime = 64, AcidGrenadePuddleSize = 65, WeaponShotFunnel = 100,
        WeaponAttackRadius = 101, WeaponReloadCooldown = 102, WeaponMagazine = 103,
        WeaponBulletsPerShot = 104, WeaponFireTempo = 105, WeaponBulletPenetrationAmount = 106,
        WeaponBulletDamage = 107, WeaponBulletSpeed = 108, WeaponBulletStunChance = 109,
        WeaponKnockBackPower = 120, WeaponFirstRicochetCount = 130, WeaponRicochetLives = 131,
        WeaponRicochetDamageDecrease = 132, WeaponRicochetChance = 133, SpaceshipLaserStrikeUnlock = 150,
        SpaceshipLaserStrikeChance = 151, SpaceshipLaserStrikeDamage = 152,
        SpaceshipLaserStrikeLasersAmount = 153, DroneUnlock = 160, DroneFireRate = 161, DroneDamage = 162,
        DroneBulletsAmount = 163, BoomerangBladesUnlock = 170, BoomerangBladesAmount = 171,
        BoomerangBladesDamage = 172, BoomerangBladesReloadCooldown = 173, RegenerationCooldown = 180,
        RegenerationAmount = 181, Luck = 190, Magnet = 191, Coins = 192, Experience = 193, Evasion = 194,
        Lasers = 195)

}  // namespace hive
