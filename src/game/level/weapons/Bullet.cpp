/*
 * Init sets a bullet up, Fire launches it, and two engine callbacks drive it from there. Physics
 * steps set its velocity and run down its life, while trigger contacts report hits and spend the
 * penetration count. Both callbacks do nothing until Fire marks the bullet alive, and both end the
 * flight through Deactivate.
 */
#include "game/level/weapons/Bullet.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/characters/IAttacker.h"
#include "game/level/characters/IDamageable.h"

namespace hive {

void Bullet::Describe(hf::Fields& fields) {
    fields.Required("_penetrateFlashLine", _penetrateFlashLine);
    fields.Required("_visual", _visual);
    fields.Required("_rigidbody", _rigidbody);
    fields.Required("_hitReactionEffect", _hitReactionEffect);
    fields.Optional("_lifeTime", _lifeTime);
}

// The speed is settled from the count at this moment, so fill in the record first: a bullet speed
// of 10 gives 10 at count 0 and 20 at count 2.
void Bullet::Init(IAttacker& attacker, std::shared_ptr<hive::BulletForce> bulletForce) {
    _attacker = &attacker;
    _bulletForce = std::move(bulletForce);
    _speed = _bulletForce->BulletPenetrationAmount <= 0 ? _bulletForce->BulletSpeed
                                                        : 2 * _bulletForce->BulletSpeed;
    _penetrateFlashLine->SetActive(_bulletForce->BulletPenetrationAmount != 0);
}

void Bullet::Fire(hf::Vec3 direction, HitCallback onProjectileHit) {
    _isAlive = true;
    _direction = direction;
    if (glm::length(direction) > 0.00001f) _visual->SetForward(direction);
    _onProjectileHit = std::move(onProjectileHit);
}

void Bullet::OnPhysicsStep() {
    if (!_isAlive) return;
    float step = GetTime().deltaTime;
    _lifeTime -= step;
    // Speeds are given per physics step.
    hf::Vec3 velocity{0};
    if (glm::length(_direction) >= 0.00001f) velocity = glm::normalize(_direction) * _speed * step;
    _rigidbody->SetVelocity(velocity);
    if (_lifeTime < 0) Deactivate();
}

void Bullet::OnTriggerEnter(hf::Collider& other) {
    if (!_isAlive) return;
    hf::SceneObject& object = other.Object();
    if (object.Layer() == hf::layer::LowFences) return;
    IAttacker* own = _attacker.TryGet();
    if (auto* attacker = object.GetComponent<IAttacker>();
        attacker && own && attacker->AttackerType() == own->AttackerType())
        return;
    if (auto* damageable = object.GetComponent<IDamageable>()) {
        // Only the last target is remembered: touching it again at once costs nothing, but hitting
        // A, B and then A strikes A twice.
        if (_cantCollideWith.RawUnchecked() == damageable && _cantCollideWith) return;
        _cantCollideWith = damageable;
        if (_onProjectileHit) _onProjectileHit(*damageable, *this);
        // The callback may have deactivated the bullet; the count is then left unspent.
        if (!_isAlive) return;
    }
    // Things that take no damage spend the count too. A lone bullet starting at 2 is left with 1,
    // 0 and then -1, so the third contact ends it.
    if (--_bulletForce->BulletPenetrationAmount < 0) Deactivate();
}

void Bullet::Deactivate() {
    if (!_isAlive && Object().IsDestroyed()) return;
    _isAlive = false;
    if (auto* effect = _hitReactionEffect.TryGet()) {
        effect->SetParent(Object().Parent(), true);
        effect->SetActive(true);
    }
    Object().Destroy();
}

}  // namespace hive
