/*
 * Runs one laser blow from marking to removal. Init attaches it to an enemy and starts the effect
 * and sound, OnFrame keeps it over the target until the time is up or the target is gone, and
 * Strike then deals the damage once. After that the object only waits for its effect to end.
 */
#include "game/level/perks/SpaceShipLaserProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/perks/RadiusDamage.h"

namespace hive {

namespace {
constexpr hf::Vec3 AboveTarget{0, 0.05f, 0};
}

void SpaceShipLaserProjectile::Describe(hf::Fields& fields) {
    fields.Required("_exploseEffect", _exploseEffect);
    fields.Optional("_attackTime", _attackTime);
    fields.Optional("_radius", _radius);
    fields.Required("_sound", _sound);
    fields.Constructor(this, &SpaceShipLaserProjectile::Constructor);
}

void SpaceShipLaserProjectile::Constructor(ISoundEffectService& soundEffectService) {
    _soundEffectService = &soundEffectService;
}

void SpaceShipLaserProjectile::Init(IEnemy& enemy, float damage) {
    _enemy = &enemy;
    _damage = damage;
    Object().SetParent(enemy.Transform()->Parent());
    Object().SetPosition(enemy.Transform()->Position() + AboveTarget);
    hf::ParticleSystem& effect = *_exploseEffect;
    effect.Object().SetActive(true);
    effect.Play();
    // Until this is set OnFrame does nothing, so the timer counts from Init and not from the
    // object's creation.
    _isStarted = true;
    _soundEffectService->TryPlaySound(&_sound, false);
    enemy.Destroyed().Connect(this, &SpaceShipLaserProjectile::OnEnemyDestroyed);
}

void SpaceShipLaserProjectile::OnDestroyed() {
    // The enemy may outlive the projectile, so its signal must not keep a handler on a destroyed
    // object.
    if (IEnemy* enemy = _enemy.TryGet())
        enemy->Destroyed().Disconnect(this, &SpaceShipLaserProjectile::OnEnemyDestroyed);
}

void SpaceShipLaserProjectile::OnEnemyDestroyed(IEnemy& enemy) {
    enemy.Destroyed().Disconnect(this, &SpaceShipLaserProjectile::OnEnemyDestroyed);
    // With the target cleared, the next OnFrame no longer follows and strikes at the last
    // position.
    _enemy.Reset();
}

void SpaceShipLaserProjectile::OnFrame() {
    if (!_isStarted) return;
    _timer += GetTime().deltaTime;
    IEnemy* target = _enemy.TryGet();
    if (target && !target->Transform()) target = nullptr;
    // With frames of 0.25 s and the default 0.75 s, the first two frames follow and the third
    // strikes.
    if (target && _timer < _attackTime) {
        Object().SetPosition(target->Transform()->Position() + AboveTarget);
        return;
    }
    if (!_isDamageApplied) Strike();
    // Checked after the strike, so an effect that is already gone can't remove the projectile
    // before its damage is dealt.
    hf::ParticleSystem* effect = _exploseEffect.TryGet();
    if (!effect || !effect->Object().ActiveInHierarchy()) Object().Destroy();
}

void SpaceShipLaserProjectile::Strike() {
    _isDamageApplied = true;
    int damage = hf::RoundToInt(_damage);
    // Collected before any damage is dealt, so a target killed by the first blow doesn't change
    // who else is hit.
    std::deque<IEnemy*> around = RadiusDamage::GetEnemiesOnRadius(GetRuntime(), Object().Position(), _radius);
    IEnemy* target = _enemy.TryGet();
    if (target && target->IsAlive()) target->Health().ApplyDamage(damage);
    for (IEnemy* enemy : around)
        if (enemy != target) enemy->Health().ApplyDamage(damage);
}

}  // namespace hive
