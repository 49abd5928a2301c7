/*
 * Mirrors a target's progress signals in a filler image and turns the object to the camera while
 * the target runs. Init stores the target and connects to it, Started and Completed open and close
 * the active period, and OnDestroyed disconnects. The animated variant adds showing and hiding to
 * the same signals.
 */
#include "game/level/objects/FillerProgressViewer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/level/objects/IProgressable.h"

namespace hive {

void FillerProgressViewer::Describe(hf::Fields& fields) {
    fields.Required("_filler", _filler);
}

void FillerProgressViewer::Init(IProgressable& target) {
    _target = hf::Ref<IProgressable>(&target);
    _camera = hf::Camera::Main(GetRuntime());
    // Calling Init again with the same target, as EnemyHive does on a second activation, refreshes
    // the camera but adds no second set of handlers.
    if (_isSubscribed) return;
    _isSubscribed = true;
    // The handlers call virtual methods, so the animated viewer's overrides run without
    // connections of their own.
    _startedHandler = target.Started().Connect(*this, [this] { OnStart(); });
    _completedHandler = target.Completed().Connect(*this, [this] { OnCompleted(); });
    _updatedHandler = target.Updated().Connect(*this, [this](float value) { OnUpdate(value); });
}

void FillerProgressViewer::OnUpdate(float value) {
    Progress = value;
    if (auto* filler = _filler.TryGet()) filler->SetFillAmount(value);
}

void FillerProgressViewer::OnStart() {
    _isActive = true;
}

void FillerProgressViewer::OnCompleted() {
    _isActive = false;
}

void FillerProgressViewer::OnFrame() {
    if (!_isActive) return;
    // Looked up again each frame while there is none, for a viewer initialized before a main
    // camera exists.
    if (!_camera) _camera = hf::Camera::Main(GetRuntime());
    if (_camera) Object().SetRotation(_camera->Object().Rotation());
}

void FillerProgressViewer::OnDestroyed() {
    Unsubscribe();
}

void FillerProgressViewer::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // A target that is already gone is skipped, since there are no signals left to disconnect
    // from.
    if (auto* target = _target.TryGet()) {
        target->Started().Disconnect(_startedHandler);
        target->Completed().Disconnect(_completedHandler);
        target->Updated().Disconnect(_updatedHandler);
    }
}

void AnimatedFillerProgressViewer::Describe(hf::Fields& fields) {
    FillerProgressViewer::Describe(fields);
    fields.Optional("_animator", _animator);
    fields.Action("Deactivate", this, &AnimatedFillerProgressViewer::Deactivate);
}

void AnimatedFillerProgressViewer::Init(IProgressable& target) {
    FillerProgressViewer::Init(target);
}

void AnimatedFillerProgressViewer::OnStart() {
    // Needed on every start, because the previous hide ends by switching the object off.
    Object().SetActive(true);
    if (auto* animator = _animator.TryGet()) animator->Play(ShowState);
    SetActive(true);
}

void AnimatedFillerProgressViewer::OnCompleted() {
    // With an animator the object stays on until the hide clip calls Deactivate; without one
    // nothing would call it, so the object is switched off at once.
    if (auto* animator = _animator.TryGet())
        animator->Play(HideState);
    else
        Deactivate();
    SetActive(false);
}

void AnimatedFillerProgressViewer::Deactivate() {
    Object().SetActive(false);
}

}  // namespace hive
