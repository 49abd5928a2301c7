#pragma once
// The gameplay view of the camera rig.
#include "engine/scene/Component.h"
#include "game/level/camera/ICameraViewCalculator.h"

namespace hive {

/// Looks at its target from a fixed offset with fixed angles, whatever way the target turns.
class RigidbodyCameraFollow : public hf::Component, public ICameraViewCalculator, public IUpdateCalculator {
public:
    void Describe(hf::Fields& fields) override;

    hf::Vec3 Position() const override { return _position; }
    hf::Quat Rotation() const override { return _rotation; }
    float FieldOfView() const override { return _fieldOfView; }
    bool IsActive() const override { return _isActive; }
    void Init(GameCameraController& cameraController) override;
    void OnExit() override { _isActive = false; }
    void EndLerp() override {}
    /// Activates the view even when it then refuses a missing target.
    void SetTarget(hf::SceneObject* target) override;
    void UpdateCalculate() override;

private:
    void UpdateValues(const hf::SceneObject& target);

    hf::Vec3 _eulerAngles{45, -45, 0};
    hf::Vec3 _targetOffset{0};
    float _fieldOfView = 40;
    hf::Vec3 _position{0};
    hf::Quat _rotation{1, 0, 0, 0};
    bool _isActive = false;
    hf::Ref<hf::SceneObject> _target;
    hf::Ref<GameCameraController> _controller;
};

}  // namespace hive
