#pragma once
// The player's aiming: the enemies inside the attack radius, the chosen target, the aim point and the gun.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/level/characters/IAttacker.h"
#include "game/level/weapons/GrenadeControl.h"

namespace hf {
class SceneObject;
}

namespace hive {

class AttackRadiusObserver;
class AuraControl;
class Enemy;
class IAreaContext;
class IEnemyStorage;
class IGameFactory;
class ILevelLoopService;
class ISoundEffectService;
class PerkProgressCalculator;
class Weapon;
class WeaponInfoView;
struct WeaponStaticData;

/// Never aimed by hand: it keeps the enemies touching the attack sphere, picks the nearest (or a boss while
/// nothing is close), turns `Aim` toward it and carries the main weapon.
class AttackControl : public hf::Component, public IAttacker {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameFactory& gameFactory, IAreaContext& areaContext, IEnemyStorage& enemyStorage,
                     ILevelLoopService& levelLoopService, ISoundEffectService& soundEffectService);
    void OnFrame() override;
    void OnDestroyed() override;

    /// Makes the aim point and the grenade control, starts listening and sets up the perk weapons that the
    /// level's perks unlock; once per player, before the weapon is equipped.
    void Init();
    void Activate() { _isActive = true; }
    void DeActivate() { _isActive = false; }
    /// Makes the weapon from the record's template under the weapon slot; a second call fails.
    void EquipWeapon(const WeaponStaticData& weaponStaticData);

    IEnemy* FindNearestTarget(float maxRadius, hf::Vec3 fromPosition) override;
    /// Every live enemy of the level whose flat distance from the point is below `radius`, in registry order.
    std::vector<IEnemy*> GetEnemiesInRadius(float radius, hf::Vec3 fromPosition) const;
    /// The candidates whose horizontal distance from the attack control is at most `radius`.
    std::vector<IEnemy*> GetEnemiesInRadius(float radius) const;
    /// A candidate drawn evenly among the alive ones, or null.
    IEnemy* GetRandomEnemyInRadius() const;
    /// Tells listeners that the weapon fired.
    void Shot() { _onShot(); }

    hf::SceneObject* Aim() const { return _aim.TryGet(); }
    /// Made by `Init`; null before it.
    hive::GrenadeControl* GrenadeControl() const { return _grenadeControl.get(); }
    IEnemy* Target() const { return _target.TryGet(); }
    hive::Weapon* Weapon() const { return _weapon.TryGet(); }
    float AttackRadius() const;
    int EnemiesInStorageCount() const;
    bool HaveEnemiesInStorage() const { return EnemiesInStorageCount() > 0; }
    bool IsActive() const { return _isActive; }
    AttackerTypeID AttackerType() const override { return AttackerTypeID::Player; }
    PerkProgressCalculator& ProgressCalculator() const;
    float PriorityRadiusPercent() const;
    hive::AuraControl& AuraControl() const { return *_auraControl; }
    /// The candidates in the order they entered.
    const std::vector<hf::Ref<IEnemy>>& EnemiesInRadius() const { return _enemiesInRadius; }

    hf::Signal<>& OnShot() { return _onShot; }
    hf::Signal<hive::Weapon&>& WeaponEquipped() { return _weaponEquipped; }

private:
    void Subscribe();
    void UnSubscribe();
    /// Adds the grenade launchers and switches on the aura that the perks have unlocked since; never
    /// removes anything.
    void CheckControllersForUpdate();
    void AimToTarget();
    bool Contains(const IEnemy& enemy) const;
    void Remove(IEnemy& enemy);
    void OnEnemyEnter(IEnemy& enemy);
    void OnEnemyExit(IEnemy& enemy);
    void OnEnemyRemoved(Enemy& enemy);
    void OnEnemyDestroyed(IEnemy& enemy);

    hf::Ref<AttackRadiusObserver> _attackRadiusObserver;
    hf::Ref<WeaponInfoView> _weaponInfoView;
    hf::Ref<hive::AuraControl> _auraControl;
    hf::Ref<hf::SceneObject> _weaponSlot;
    hf::Ref<hf::SceneObject> _aim;
    hf::Ref<IEnemy> _target;
    hf::Ref<hive::Weapon> _weapon;
    IGameFactory* _gameFactory = nullptr;
    bool _isInitialized = false;
    std::vector<hf::Ref<IEnemy>> _enemiesInRadius;
    IAreaContext* _areaContext = nullptr;
    IEnemyStorage* _enemyStorage = nullptr;
    bool _isActive = false;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    ISoundEffectService* _soundEffectService = nullptr;
    std::unique_ptr<hive::GrenadeControl> _grenadeControl;
    hf::Signal<> _onShot;
    hf::Signal<hive::Weapon&> _weaponEquipped;
};

}  // namespace hive
