#pragma once
// The cut-scene view of the camera rig.
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/level/camera/CameraAccentConfig.h"
#include "game/level/camera/ICameraViewCalculator.h"

namespace hive {

/// Frames the shots of a cut scene; a shot after the first is reached by a blend inside this view.
class CutSceneCameraFollow : public hf::Component, public ICameraViewCalculator, public IUpdateCalculator {
public:
    void Describe(hf::Fields& fields) override;

    hf::Vec3 Position() const override { return _position; }
    hf::Quat Rotation() const override { return _rotation; }
    float FieldOfView() const override { return _fieldOfView; }
    bool IsActive() const override { return _isActive; }
    void Init(GameCameraController& cameraController) override;
    void OnExit() override;
    void EndLerp() override {}
    void SetTarget(hf::SceneObject* target) override { _target = target; }
    void UpdateCalculate() override;
    void SetCameraAccentConfig(const CameraAccentConfig& accentConfig);

private:
    void Frame(const CameraAccentConfig& accent);
    hf::Routine AccentBlend(CameraAccentConfig from, CameraAccentConfig to);

    float _fieldOfView = 20;
    hf::Curve _accentCurve = hf::Curve::Linear();
    hf::Vec3 _position{0};
    hf::Quat _rotation{1, 0, 0, 0};
    bool _isActive = false;
    hf::Ref<hf::SceneObject> _target;
    CameraAccentConfig _accent;
    hf::RoutineHandle _accentBlend;
    hf::Ref<GameCameraController> _controller;
};

}  // namespace hive
