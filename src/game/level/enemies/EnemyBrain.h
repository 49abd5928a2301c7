#pragma once
// The decisions of one enemy: chase the player, and bite when it is near.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hf {
class SceneObject;
}

namespace hive {

class AgentFollow;
class Character;
class Enemy;
class PersonageAnimatorController;
class Player;
struct EnemyAttack;
struct EnemyStaticData;

/// The base of the routines that a brain runs.
class EnemyBrainReflection {
public:
    virtual ~EnemyBrainReflection() = default;
    virtual void Activate() { _isActive = true; }
    virtual void DeActivate() { _isActive = false; }
    virtual void Thing() {}
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

class EnemyMoveToTargetReflection : public EnemyBrainReflection {};

/// Counts down while the player stands within reach and starts an attack when the count is over; the
/// damage lands on the clip's "attack_hit".
class EnemyAttackReflection : public EnemyBrainReflection, public hf::Tracked {
public:
    EnemyAttackReflection(Enemy& enemy, Character* target);
    ~EnemyAttackReflection() override;

    void Activate() override;
    void DeActivate() override;
    void Thing() override;

    const hive::EnemyAttack& EnemyAttack() const;
    float DistanceToTarget() const;
    bool PlayerInRadius() const;
    int Damage() const;
    bool GoodTarget() const;
    bool CanStartAttack() const { return GoodTarget() && _timer < 0.01f; }
    void TryMakeDamageToTarget();
    bool IsAttackInProgress() const { return _isAttackInProgress; }
    float Timer() const { return _timer; }

    hf::Signal<> AttackEvent;
    hf::Signal<> StopAttackEvent;

private:
    void OnAnimationEvent(const std::string& eventName);
    void StopListening();

    hf::Ref<Character> _target;
    Enemy& _enemy;
    float _timer = 0;
    bool _attackStarted = false;
    bool _isAttackInProgress = false;
    bool _listening = false;
};

/// One enemy's decision maker, ticked by the enemy each frame while it is awake and alive.
class EnemyBrain : public hf::Tracked {
public:
    enum class ActionID : int { Nothing = 0, StartAttack = 1, StopAttack = 2 };

    EnemyBrain(Enemy& enemy, Player* player);
    ~EnemyBrain() override;
    EnemyBrain(const EnemyBrain&) = delete;
    EnemyBrain& operator=(const EnemyBrain&) = delete;

    void Enable();
    void Disable();
    virtual void Tick();

    bool IsEnabled() const { return _enabled; }
    /// 1 when not frozen, else 1 - min(freeze power, 1).
    float SpeedMult() const;
    const hive::EnemyStaticData& EnemyStaticData() const;
    hive::AgentFollow& Follower() const;
    EnemyAttackReflection& AttackReflection() const { return *_attackReflection; }

    hf::Signal<ActionID> BrainEvent;

private:
    bool OffScreen() const;

    bool _enabled = true;
    Enemy& _enemy;
    std::unique_ptr<EnemyAttackReflection> _attackReflection;
    hf::Ref<Player> _target;
    hf::Ref<hf::SceneObject> _transform;
    bool _isSubscribed = false;
};

}  // namespace hive
