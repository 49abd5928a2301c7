/*
 * Works out the position, rotation and field of view of a shot for the rig to read. The first shot
 * is framed at once, because the rig handles the way into this view; a later one starts a routine
 * that moves the values from the old shot to the new. While it runs, the per-frame update stands
 * aside.
 */
#include "game/level/camera/CutSceneCameraFollow.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "game/level/camera/GameCameraController.h"

namespace hive {

void CutSceneCameraFollow::Describe(hf::Fields& fields) {
    fields.Optional("_fieldOfView", _fieldOfView);
    fields.Optional("_accentCurve", _accentCurve);
}

void CutSceneCameraFollow::Init(GameCameraController& cameraController) {
    _controller = &cameraController;
}

void CutSceneCameraFollow::OnExit() {
    _target = nullptr;
    _isActive = false;
}

void CutSceneCameraFollow::Frame(const CameraAccentConfig& accent) {
    _position = accent.FramedPosition();
    _rotation = hf::QuatFromEuler(accent.Rotation);
    _fieldOfView = accent.FieldOfView;
}

void CutSceneCameraFollow::UpdateCalculate() {
    if (!_target || _accentBlend.IsRunning()) return;
    Frame(_accent);
}

void CutSceneCameraFollow::SetCameraAccentConfig(const CameraAccentConfig& accentConfig) {
    if (_isActive) {
        StopRoutine(_accentBlend);
        // `_accent` still holds the previous shot here, so the blend must take its copy before the
        // next line overwrites it.
        _accentBlend = StartRoutine(AccentBlend(_accent, accentConfig));
        _accent = accentConfig;
        _target = accentConfig.Target;
    } else {
        _accent = accentConfig;
        _target = accentConfig.Target;
        Frame(accentConfig);
    }
    _isActive = true;
}

hf::Routine CutSceneCameraFollow::AccentBlend(CameraAccentConfig from, CameraAccentConfig to) {
    Frame(from);
    co_await hf::EndOfFrame{};
    float timer = 0;
    float lerpTime = to.MoveToTargetTime;
    // A move time of zero skips the loop, and with it the division, yet the end is still reported.
    while (lerpTime > timer) {
        timer += GetTime().unscaledDeltaTime;
        float h = std::clamp(_accentCurve.Evaluate(std::clamp(timer / lerpTime, 0.f, 1.f)), 0.f, 1.f);
        // Both ends are framed again each frame, since either target may move during the blend.
        hf::Vec3 start = from.FramedPosition();
        _position = start + (to.FramedPosition() - start) * h;
        _rotation = BlendRotation(hf::QuatFromEuler(from.Rotation), hf::QuatFromEuler(to.Rotation), h);
        _fieldOfView = from.FieldOfView + h * (to.FieldOfView - from.FieldOfView);
        co_await hf::NextFrame{};
    }
    // Forgotten first: a listener may ask for the next shot.
    _accentBlend = {};
    if (GameCameraController* controller = _controller.TryGet()) controller->LerpFinish();
}

}  // namespace hive
