/*
 * Runs the gun as two routines that share _isReloading. OnEnabled starts both: ReloadRoutine fills
 * the magazine, while AttackRoutine waits for it, looks for a target, fires through the virtual
 * MakeShot and starts over. AfterShot takes one round and begins a reload when none is left. Hits
 * come back later through the callback that CreateBullet gives each bullet. Constructor has to run
 * before OnEnabled and Init, since both lead to the level loop service; firing needs Init as well.
 */
#include "game/level/weapons/Weapon.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/characters/IDamageable.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/WeaponRicochetProcessor.h"

namespace hive {

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

void Weapon::Describe(hf::Fields& fields) {
    fields.Optional("Renderers", _renderers);
    fields.Required("_weaponBarrel", _weaponBarrel);
    fields.Required("_shotMuzzle", _shotMuzzle);
    fields.Required("_bulletPrefab", _bulletPrefab);
    fields.Constructor(this, &Weapon::Constructor);
}

void Weapon::Constructor(ILevelLoopService& levelLoopService, IGameFactory& gameFactory,
                         ISoundEffectService& soundService) {
    _levelLoopService = &levelLoopService;
    _gameFactory = &gameFactory;
    _soundService = &soundService;
}

void Weapon::OnEnabled() {
    Reload();
    _attackRoutine = StartRoutine(AttackRoutine());
}

// A reload cut short never reaches its own last lines. If the flag stayed up, Reload in the next
// OnEnabled would return at once and AttackRoutine would wait for ever.
void Weapon::OnDisabled() {
    // The engine stops the routines with the object; a new life starts with a new reload.
    _isReloading = false;
    _reloadRoutine = {};
    _attackRoutine = {};
}

void Weapon::Init(const WeaponStaticData& weaponStaticData, AttackControl& attackControl,
                  IAreaContext& areaContext) {
    _currentWeapon = &weaponStaticData;
    _attackControl = &attackControl;
    _areaContext = &areaContext;
    _ricochetProcessor = std::make_unique<WeaponRicochetProcessor>(_levelLoopService->StaticData(),
                                                                   *_gameFactory, attackControl, *this);
    Object().SetLocalRotation(hf::Quat(1, 0, 0, 0));
    SetDefaults();
}

void Weapon::SetDefaults() {
    _bulletsInMagazine = Parameters().MaxMagazine();
}

WeaponParametersCalculator& Weapon::Parameters() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator().Weapons;
}

// Only even shots penetrate: AttackRoutine counts the shot before firing it, so shot 1 gives 0,
// shot 2 the full amount, shot 3 again 0.
int Weapon::PenetrationAmountPerShot() const {
    return _totalShotsCount % PenetrateBulletDelay != 0 ? 0 : Parameters().BulletPenetrationAmount();
}

void Weapon::Reload() {
    if (_isReloading) return;
    _isReloading = true;
    _reloadRoutine = StartRoutine(ReloadRoutine());
    // Starting a routine does nothing on an inactive object.
    if (!_reloadRoutine.IsRunning()) _isReloading = false;
}

hf::Routine Weapon::ReloadRoutine() {
    // The cooldown is read once, so a change during a reload counts from the next one.
    float targetTime = Parameters().ReloadCooldown();
    float timer = 0;
    _reloadProgressValue = 0;
    while (_reloadProgressValue < 1) {
        timer += GetTime().deltaTime;
        // A cooldown of zero or less completes at once instead of dividing by it; the routine
        // still waits one frame.
        _reloadProgressValue = targetTime > 0 ? hf::Clamp01(timer / targetTime) : 1;
        co_await hf::NextFrame{};
    }
    // Magazine and flag are set before the signals, so listeners see a gun that is ready to fire.
    _bulletsInMagazine = Parameters().MaxMagazine();
    _isReloading = false;
    _reloadEvent();
    _magazineUpdated();
}

IEnemy* Weapon::TryGetTarget() {
    return _attackControl->FindNearestTarget(Parameters().AttackRadius(), Object().Position());
}

hf::Routine Weapon::AttackRoutine() {
    while (true) {
        // OnEnabled may come before Init, so a missing attack control is waited for, not treated
        // as an error.
        co_await hf::Until([this] { return !_isReloading && _attackControl && _attackControl->IsActive(); });
        // Called for its effect on the control's target; the result is read back through Target().
        TryGetTarget();
        if (!_attackControl->Target()) {
            co_await hf::Seconds{0.25};
        } else {
            co_await hf::NextFrame{};
            // Must precede MakeShot, which uses the count to decide whether this shot penetrates.
            ++_totalShotsCount;
            if (auto* muzzle = _shotMuzzle.TryGet()) muzzle->Play();
            _soundService->TryPlaySound(&_currentWeapon->ShotSound, false);
            // MakeShot ends with the fire tempo, so awaiting it is what spaces the shots.
            co_await MakeShot(_attackControl->Target());
        }
        co_await hf::Until([this] { return _attackControl && _attackControl->HaveEnemiesInStorage(); });
    }
}

hf::Routine Weapon::MakeShot(IEnemy* /*enemy*/) {
    for (int i = 0; i < Parameters().BulletsInOneShot(); ++i) {
        // A record per bullet gives each bullet its own penetration allowance.
        auto force = std::make_shared<BulletForce>(Parameters().BulletForce());
        force->BulletPenetrationAmount = PenetrationAmountPerShot();
        CreateBullet(Object().Forward(), Object().Position(), std::move(force));
    }
    co_await AfterShot();
}

hf::Routine Weapon::AfterShot() {
    // A shot costs one round however many bullets it has: three bullets still take the magazine
    // from 6 to 5.
    --_bulletsInMagazine;
    _makeShotEvent();
    _magazineUpdated();
    _attackControl->Shot();
    // No fire tempo is waited out here, because AttackRoutine is held back by the reload.
    if (_bulletsInMagazine == 0) {
        Reload();
        co_return;
    }
    co_await hf::Seconds{Parameters().FireTempo()};
}

Bullet& Weapon::CreateBullet(hf::Vec3 direction, hf::Vec3 pos, const BulletForce& bulletForce) {
    // The copy detaches the bullet from the caller's record, which may then change or go away.
    return CreateBullet(direction, pos, std::make_shared<BulletForce>(bulletForce));
}

Bullet& Weapon::CreateBullet(hf::Vec3 direction, hf::Vec3 pos, std::shared_ptr<BulletForce> bulletForce) {
    hf::InstantiateOptions options;
    // Parented to the area's root, not to the weapon, so bullets in flight neither move nor vanish
    // with the gun.
    options.parent = &_areaContext->Objects().Root();
    options.position = pos;
    options.rotation = hf::FromToRotation(direction, hf::axis::Forward);
    hf::SceneObject& made = hf::Instantiate(_bulletPrefab.Object(), options);
    auto* bullet = made.GetComponent<Bullet>();
    // The record goes in before firing, because the hit callback reads damage and stun chance from
    // it.
    bullet->Init(*_attackControl, std::move(bulletForce));
    hf::Ref<Weapon> self = this;
    bullet->Fire(direction, [self](IDamageable& damageable, Bullet& hit) {
        // Bullets may outlive the weapon that fired them.
        if (Weapon* weapon = self.TryGet()) weapon->OnSuccessAttack(damageable, hit);
    });
    return *bullet;
}

void Weapon::OnSuccessAttack(IDamageable& damageable, Bullet& bullet) {
    // Damage is applied first, so the CanDamage test further down sees the result of this hit.
    // Fractions round up: 12.3 costs 13.
    damageable.ApplyDamage(hf::CeilToIntStable(bullet.BulletForce()->BulletDamage));
    _ricochetProcessor->TryRicochet(bullet);
    // The push always comes from this weapon's calculator, also for the drone's bullets.
    hf::SceneObject* target = damageable.Transform();
    if (IKnockBack* knockBack = target ? target->GetComponent<IKnockBack>() : nullptr) {
        hf::Vec3 u = bullet.Direction();
        // Normalizing a vector of no length would give NaN, so such a bullet pushes with zero
        // force.
        u = glm::length(u) < 0.00001f ? hf::Vec3(0) : glm::normalize(u);
        // The push stays horizontal. With a power of 0.5 the force is 5, and a direction of (0.6,
        // 0, 0.8) pushes by (3, 0, 4).
        float force = Parameters().KnockBackPower() * DefaultKnockBackPower;
        knockBack->Push({u.x * force, 0, u.z * force});
    }
    // A killing hit never stuns. Without a chance no number is drawn, so the other draws stay as they were.
    if (!target || !damageable.CanDamage()) return;
    float stunChance = bullet.BulletForce()->StunChance;
    if (stunChance <= 0 || hf::Random::Gameplay().Value() > stunChance) return;
    if (auto* enemy = target->GetComponent<Enemy>())
        if (auto* freeze = enemy->FreezeControlOrNull()) freeze->Freeze(StunPower, StunTime);
}

void Weapon::DeactivateWeapon() {
    Object().Destroy();
}

}  // namespace hive
