#pragma once
// The drivers of the characters' animators.
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/level/animation/AnimationTypeId.h"

namespace hf {
class Animator;
}

namespace hive {

class AnimationObserver;
class Character;
class SpeedTracker;

/// Sets a character's animator from its measured speed and from the game's requests.
class PersonageAnimatorController : public hf::Component {
public:
    PersonageAnimatorController();
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void OnDestroyed() override { UnSubscribe(); }

    virtual void Init(Character& character);
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}

    /// Throws an out-of-range error for a request without a case, `Unknown` included.
    void DoAnimation(AnimationTypeId animationTypeId);
    void SetDeath() { DoAnimation(AnimationTypeId::Death); }
    void SetWeaponType(float value);
    void SetAttackSpeed(float speedMult);
    void SetSpeedAnimationMove(float speed);

    hf::Animator& Animator() const { return *_animator; }
    float SpeedMultiplier() const { return _speedMult; }

protected:
    virtual void OnUpdate() {}
    virtual void OnDeath() {}
    Character* OwnerCharacter() const { return _character.TryGet(); }
    AnimationObserver* Observer() const { return _animationObserver.TryGet(); }

private:
    uint32_t _speedMoveId, _attackId, _weaponTypeId, _levelUpId;
    hf::Ref<hf::Animator> _animator;
    hf::Ref<SpeedTracker> _speedTracker;
    float _speedMult = 0.25f;
    hf::Ref<AnimationObserver> _animationObserver;
    hf::Ref<Character> _character;

    static const uint32_t IsDeadId;
    static const uint32_t AttackSpeedId;
};

}  // namespace hive
