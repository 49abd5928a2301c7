#pragma once
// The laser from the spaceship: it marks one enemy, follows it and then burns it and all beside it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/data/SoundPreset.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

class IEnemy;
class ISoundEffectService;

/// Follows its target for `_attackTime` and strikes then, or at once where it last was when the target's
/// object goes; it removes itself once its effect has played out and switched its object off.
class SpaceShipLaserProjectile : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService);
    void OnFrame() override;
    void OnDestroyed() override;

    void Init(IEnemy& enemy, float damage);

    bool IsStarted() const { return _isStarted; }
    bool IsDamageApplied() const { return _isDamageApplied; }
    IEnemy* Enemy() const { return _enemy.TryGet(); }
    float Damage() const { return _damage; }

private:
    void OnEnemyDestroyed(IEnemy& enemy);
    void Strike();

    hf::Ref<hf::ParticleSystem> _exploseEffect;
    float _attackTime = 0.75f;
    float _radius = 1;
    SoundPreset _sound;
    float _timer = 0;
    hf::Ref<IEnemy> _enemy;
    float _damage = 0;
    bool _isStarted = false;
    bool _isDamageApplied = false;
    ISoundEffectService* _soundEffectService = nullptr;
};

}  // namespace hive
