/*
 * Drives the level camera from one of two views. A request for either goes through
 * `ChangeCalculator`, which makes the new view current at once and, given a blend time and a
 * previous view, starts a routine that moves the rig between the two. After each frame the current
 * view is recalculated and copied onto the rig, unless a blend is running or the view is inactive.
 */
#include "game/level/camera/GameCameraController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/level/camera/CameraAccentConfig.h"
#include "game/level/camera/CutSceneCameraFollow.h"
#include "game/level/camera/RigidbodyCameraFollow.h"

namespace hive {

hf::Vec3 CameraTargetPosition(const hf::SceneObject& target) {
    // The player moves in physics steps and is drawn between them; following its raw pose would judder.
    if (auto* physics = target.GetRuntime().FindModule<hf::Physics>())
        return physics->InterpolatedPose(target).position;
    return target.Position();
}

hf::Quat BlendRotation(hf::Quat from, hf::Quat to, float t) {
    // A rotation and its negation are the same turn. Without the flip, blending such a pair
    // halfway would sum to zero, which cannot be normalised.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

void GameCameraController::Describe(hf::Fields& fields) {
    fields.Required("_camera", _camera);
    fields.Required("_gameplayView", _gameplayView);
    fields.Required("_cutSceneView", _cutSceneView);
    fields.Optional("_lerpCurve", _lerpCurve);
}

hf::Camera& GameCameraController::Camera() const {
    return *_camera;
}

void GameCameraController::Init() {
    _gameplayView->Init(*this);
    _cutSceneView->Init(*this);
}

void GameCameraController::SetGameCamera(hf::SceneObject* playerTransform, float lerpTime) {
    ChangeCalculator(*_gameplayView, lerpTime);
    // Also reached when the gameplay view was already current; then only the target changes.
    _currentView->SetTarget(playerTransform);
}

void GameCameraController::SetCutSceneCamera(const CameraAccentConfig& cameraAccentConfig) {
    // Coming from the gameplay view, the rig blends and the shot is framed at once. For a further
    // shot this call returns early, and the view blends by itself.
    ChangeCalculator(*_cutSceneView, cameraAccentConfig.MoveToTargetTime);
    _cutSceneView->SetCameraAccentConfig(cameraAccentConfig);
}

void GameCameraController::ChangeCalculator(ICameraViewCalculator& newView, float lerpTime) {
    ICameraViewCalculator* current = _currentView.TryGet();
    if (current == &newView) return;
    // Two blends would both write the rig's pose, so the older one stops first.
    StopRoutine(_blend);
    // With no view yet there is nothing to blend from, so the first switch is instant.
    if (lerpTime > 0 && current) _blend = StartRoutine(Blend(_currentView, &newView, lerpTime));
    // The blend still reads the view being left; the cut-scene view keeps its last pose on exit.
    if (current) current->OnExit();
    _currentView = &newView;
}

hf::Routine GameCameraController::Blend(hf::Ref<ICameraViewCalculator> from,
                                        hf::Ref<ICameraViewCalculator> to, float lerpTime) {
    co_await hf::NextFrame{};
    float timer = 0;
    while (timer < lerpTime) {
        float step = GetTime().unscaledDeltaTime;
        timer += step;
        // Half a second into a two-second blend on a linear curve gives 0.25, so a field of view
        // going from 60 to 20 stands at 50. The outer clamp keeps a curve from overshooting either
        // view.
        float h = std::clamp(_lerpCurve.Evaluate(std::clamp(timer / lerpTime, 0.f, 1.f)), 0.f, 1.f);
        const ICameraViewCalculator* previous = from.TryGet();
        const ICameraViewCalculator* next = to.TryGet();
        // If either view is gone the rig holds still, but the time runs on and the end is still
        // signalled.
        if (previous && next) {
            Object().SetPositionAndRotation(
                previous->Position() + (next->Position() - previous->Position()) * h,
                BlendRotation(previous->Rotation(), next->Rotation(), h));
            if (hf::Camera* camera = _camera.TryGet())
                camera->SetFieldOfView(previous->FieldOfView() +
                                       h * (next->FieldOfView() - previous->FieldOfView()));
        }
        co_await hf::NextFrame{};
    }
    // Forgotten first: a listener may start the next blend.
    _blend = {};
    _cameraLerpEnded();
    // Looked up after the signal, since a listener may have switched views.
    if (ICameraViewCalculator* view = _currentView.TryGet()) view->EndLerp();
}

void GameCameraController::OnLateFrame() {
    ICameraViewCalculator* view = _currentView.TryGet();
    if (!view) return;
    // Done during a blend too, so that the blend's end point follows a moving target.
    if (auto* calculator = dynamic_cast<IUpdateCalculator*>(view)) calculator->UpdateCalculate();
    if (_blend.IsRunning() || !view->IsActive()) return;
    Object().SetPositionAndRotation(view->Position(), view->Rotation());
    if (hf::Camera* camera = _camera.TryGet()) camera->SetFieldOfView(view->FieldOfView());
}

}  // namespace hive
