#pragma once
// Moves the player's body by the direction that the move controller gives.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/level/player/IMover.h"

namespace hf {
class Rigidbody;
}

namespace hive {

class IAreaContext;
class ILevelLoopService;

/// Turns a direction relative to the level camera into the body's velocity and a turn toward it.
/// Its speed is given per physics step, as the parameter data is written.
class RigidbodyMover : public hf::Component, public IMover {
public:
    static constexpr float DeadZone = 0.025f;

    void Describe(hf::Fields& fields) override;
    void Constructor(IAreaContext& areaContext, ILevelLoopService& levelLoopService);
    void OnPhysicsStep() override;

    void Activate();
    void Deactivate();

    void SetMoveDirection(hf::Vec3 delta) override;
    hf::Vec3 GetMoveDirection() const override;
    hf::SceneObject& Transform() const override { return Object(); }
    /// The speed always comes from the perk-scaled player parameters.
    void SetSpeed(float) override {}
    float GetMagnitude() const override;
    /// Throws an out-of-range error on a negative speed and keeps the old one.
    void SetRotationSpeed(float speed);
    float RotationSpeed() const { return _rotationSpeed; }

    hf::Rigidbody& RB() const { return *_rigidbody; }
    /// The perk-scaled movement speed, read anew every time.
    float MoveSpeed() const;
    bool IsActive() const { return _isActive; }
    hf::Quat TargetRotation() const { return _targetRotation; }

private:
    float CameraYaw() const;

    hf::Ref<hf::Rigidbody> _rigidbody;
    float _rotationSpeed = 5;
    hf::Vec3 _positionDelta{0};
    hf::Quat _targetRotation{1, 0, 0, 0};
    IAreaContext* _areaContext = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isActive = false;
};

}  // namespace hive
