#pragma once
// Steers the player's mover from the stick.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hive {

class IInputService;
class IStaticDataService;
class RigidbodyMover;
struct MoveSettings;

/// Swings a smoothed move direction toward the stick at each physics step, reaching full speed at the
/// balance's threshold of the stick's throw.
class PlayerMoveController : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IInputService& inputService, IStaticDataService& staticData);
    void OnPhysicsStep() override;

    void Activate();
    void DeActivate();

    RigidbodyMover& Mover() const { return *_mover; }
    bool IsActive() const { return _isActive; }
    bool IsMove() const { return glm::length(_targetDirection) > 0.1f; }
    hf::Vec3 CurrentDirection() const { return _currentDirection; }
    const hive::MoveSettings& MoveSettings() const;

private:
    void Move();

    hf::Ref<RigidbodyMover> _mover;
    hf::Vec3 _currentDirection{0};
    IInputService* _inputService = nullptr;
    IStaticDataService* _staticData = nullptr;
    bool _isActive = false;
    hf::Vec3 _targetDirection{0};
};

}  // namespace hive
