#pragma once
// The player's animator driver: the upper body turns to the aim and the legs run backward when needed.
#include <memory>

#include "game/level/animation/PersonageAnimatorController.h"

namespace hive {

class AnimationEventHandler;
class AttackControl;

class PlayerAnimatorController : public PersonageAnimatorController {
public:
    static constexpr float DefaultLegsAngle = 150;

    void Describe(hf::Fields& fields) override;
    void Init(Character& character) override;
    void Subscribe() override;
    void UnSubscribe() override;

    hive::AttackControl& AttackControl() const { return *_attackControl; }
    /// One frame of the body and the legs: the body turns to the aim yaw when there is a target, else
    /// toward the player's yaw; past the legs angle between the two the legs turn around.
    void TurnBodyAndLegs(bool hasTarget, float aimYaw, float deltaTime);
    hf::SceneObject& BodyRoot() const { return *_bodyRoot; }
    hf::SceneObject& LegsRoot() const { return *_legsRoot; }

protected:
    void OnUpdate() override;
    void OnDeath() override;

private:
    void OnShot();

    hf::Ref<hive::AttackControl> _attackControl;
    hf::Ref<hf::SceneObject> _bodyRoot;
    hf::Ref<hf::SceneObject> _legsRoot;
    float _legsAngle = DefaultLegsAngle;
    float _bodyTurnSpeed = 10;
    float _legsTurnSpeed = 5;
    std::shared_ptr<AnimationEventHandler> _leftStep, _rightStep, _shotEnd;
    bool _isSubscribed = false;
    bool _isDead = false;

    static const uint32_t MoveDirectionId;
};

}  // namespace hive
