#pragma once
// A projectile moved by velocity in physics steps; it hurts what it touches and passes as many
// colliders as its record allows.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/data/Parameters.h"

namespace hf {
class Rigidbody;
class SceneObject;
}  // namespace hf

namespace hive {

class IAttacker;
class IDamageable;

class Bullet : public hf::Component {
public:
    using HitCallback = std::function<void(IDamageable&, Bullet&)>;

    void Describe(hf::Fields& fields) override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(hf::Collider& other) override;

    /// Penetrating bullets fly twice as fast and show their flash line.
    void Init(IAttacker& attacker, std::shared_ptr<hive::BulletForce> bulletForce);
    void Fire(hf::Vec3 direction, HitCallback onProjectileHit);
    void ChangeLifeTime(float mult) { _lifeTime *= mult; }
    /// Leaves the hit effect where the bullet stopped and removes the bullet.
    void Deactivate();

    /// Shared with the other bullets of a shotgun shot or of one ricochet generation.
    const std::shared_ptr<hive::BulletForce>& BulletForce() const { return _bulletForce; }
    void SetBulletForce(std::shared_ptr<hive::BulletForce> force) { _bulletForce = std::move(force); }
    hf::Vec3 Direction() const { return _direction; }
    void SetDirection(hf::Vec3 direction) { _direction = direction; }
    IDamageable* CantCollideWith() const { return _cantCollideWith.TryGet(); }
    void SetCantCollideWith(IDamageable* damageable) { _cantCollideWith = damageable; }
    bool IsAlive() const { return _isAlive; }
    float Speed() const { return _speed; }
    float LifeTime() const { return _lifeTime; }
    IAttacker* Attacker() const { return _attacker.TryGet(); }

private:
    hf::Ref<hf::SceneObject> _penetrateFlashLine;
    hf::Ref<hf::SceneObject> _visual;
    hf::Ref<hf::Rigidbody> _rigidbody;
    hf::Ref<hf::SceneObject> _hitReactionEffect;
    float _lifeTime = 1.5f;
    std::shared_ptr<hive::BulletForce> _bulletForce;
    hf::Vec3 _direction{0};
    hf::Ref<IDamageable> _cantCollideWith;
    HitCallback _onProjectileHit;
    hf::Ref<IAttacker> _attacker;
    bool _isAlive = false;
    float _speed = 0;
};

}  // namespace hive
