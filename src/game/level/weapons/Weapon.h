#pragma once
// The gun the player carries: it fires by itself at the attack control's target, counts its magazine
// down and reloads.
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/Parameters.h"

namespace hf {
class ParticleSystem;
class Renderer;
class SceneObject;
}  // namespace hf

namespace hive {

class AttackControl;
class Bullet;
class IAreaContext;
class IDamageable;
class IEnemy;
class IGameFactory;
class ILevelLoopService;
class ISoundEffectService;
class WeaponParametersCalculator;
class WeaponRicochetProcessor;
struct WeaponStaticData;

class Weapon : public hf::Component {
public:
    static constexpr float DefaultKnockBackPower = 10.0f;
    /// A stunning hit freezes the enemy fully for three seconds.
    static constexpr float StunPower = 1;
    static constexpr float StunTime = 3;
    static constexpr int PenetrateBulletDelay = 2;

    Weapon();
    ~Weapon() override;

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, IGameFactory& gameFactory,
                     ISoundEffectService& soundService);
    /// A weapon begins every life with a full reload, then waits for a target.
    void OnEnabled() override;
    void OnDisabled() override;

    void Init(const WeaponStaticData& weaponStaticData, AttackControl& attackControl,
              IAreaContext& areaContext);
    void SetDefaults();
    void Reload();
    /// The attack control's search from the weapon, which also sets the control's target.
    IEnemy* TryGetTarget();
    Bullet& CreateBullet(hf::Vec3 direction, hf::Vec3 pos, const BulletForce& bulletForce);
    /// Same as above, sharing one record among several bullets.
    Bullet& CreateBullet(hf::Vec3 direction, hf::Vec3 pos, std::shared_ptr<BulletForce> bulletForce);
    /// What every bullet of this weapon (and of the drone) does to what it hits.
    void OnSuccessAttack(IDamageable& damageable, Bullet& bullet);
    void DeactivateWeapon();

    const std::vector<hf::Ref<hf::Renderer>>& Renderers() const { return _renderers; }
    float ReloadProgressValue() const { return _reloadProgressValue; }
    int BulletsInMagazine() const { return _bulletsInMagazine; }
    const WeaponStaticData* CurrentWeapon() const { return _currentWeapon; }
    bool IsReloaded() const { return !_isReloading; }
    WeaponParametersCalculator& Parameters() const;
    int PenetrationAmountPerShot() const;
    int TotalShotsCount() const { return _totalShotsCount; }
    AttackControl* GetAttackControl() const { return _attackControl.TryGet(); }

    hf::Signal<>& ReloadEvent() { return _reloadEvent; }
    hf::Signal<>& MakeShotEvent() { return _makeShotEvent; }
    hf::Signal<>& MagazineUpdated() { return _magazineUpdated; }

protected:
    /// One shot of one or more bullets, ending with the after-shot wait.
    virtual hf::Routine MakeShot(IEnemy* enemy);
    hf::Routine AfterShot();
    hf::SceneObject& WeaponBarrel() const { return *_weaponBarrel; }

private:
    hf::Routine AttackRoutine();
    hf::Routine ReloadRoutine();

    std::vector<hf::Ref<hf::Renderer>> _renderers;
    hf::Ref<hf::SceneObject> _weaponBarrel;
    hf::Ref<hf::ParticleSystem> _shotMuzzle;
    hf::TemplateRef<> _bulletPrefab;
    float _reloadProgressValue = 0;
    int _bulletsInMagazine = 0;
    const WeaponStaticData* _currentWeapon = nullptr;
    hf::Ref<AttackControl> _attackControl;
    hf::RoutineHandle _reloadRoutine;
    hf::RoutineHandle _attackRoutine;
    bool _isReloading = false;
    IAreaContext* _areaContext = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    int _totalShotsCount = 0;
    IGameFactory* _gameFactory = nullptr;
    std::unique_ptr<WeaponRicochetProcessor> _ricochetProcessor;
    ISoundEffectService* _soundService = nullptr;
    hf::Signal<> _reloadEvent;
    hf::Signal<> _makeShotEvent;
    hf::Signal<> _magazineUpdated;
};

}  // namespace hive
