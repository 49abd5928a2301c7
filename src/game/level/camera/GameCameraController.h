#pragma once
// The level's camera rig: it shows the gameplay view or the cut-scene view, and blends between them.
#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/level/camera/ICameraViewCalculator.h"

namespace hf {
class Camera;
}

namespace hive {

struct CameraAccentConfig;
class CutSceneCameraFollow;
class RigidbodyCameraFollow;

/// Where a view sees its target: a body's drawn pose between physics steps, else its transform.
hf::Vec3 CameraTargetPosition(const hf::SceneObject& target);
/// The normalised linear blend of two rotations, the short way round.
hf::Quat BlendRotation(hf::Quat from, hf::Quat to, float t);

/// Copies the current view onto its own object and camera after each frame's work. A switch with a
/// blend time moves there along the blend curve in real time, so it runs while the game is frozen.
class GameCameraController : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnLateFrame() override;

    hf::Camera& Camera() const;
    /// Hands both views this rig.
    void Init();
    /// To the gameplay view over `lerpTime` real seconds, then follows `playerTransform`.
    void SetGameCamera(hf::SceneObject* playerTransform, float lerpTime);
    /// To the cut-scene view, then to the shot over its `MoveToTargetTime`.
    void SetCutSceneCamera(const CameraAccentConfig& cameraAccentConfig);
    void LerpFinish() { _cameraLerpEnded(); }
    /// Raised once at the end of every blend, of the rig or of a shot.
    hf::Signal<>& CameraLerpEnded() { return _cameraLerpEnded; }

    ICameraViewCalculator* CurrentView() const { return _currentView.TryGet(); }
    bool IsBlending() const { return _blend.IsRunning(); }

private:
    void ChangeCalculator(ICameraViewCalculator& newView, float lerpTime);
    hf::Routine Blend(hf::Ref<ICameraViewCalculator> from, hf::Ref<ICameraViewCalculator> to, float lerpTime);

    hf::Ref<hf::Camera> _camera;
    hf::Ref<RigidbodyCameraFollow> _gameplayView;
    hf::Ref<CutSceneCameraFollow> _cutSceneView;
    hf::Curve _lerpCurve = hf::Curve::Linear();
    hf::Ref<ICameraViewCalculator> _currentView;
    hf::RoutineHandle _blend;
    hf::Signal<> _cameraLerpEnded;
};

}  // namespace hive
