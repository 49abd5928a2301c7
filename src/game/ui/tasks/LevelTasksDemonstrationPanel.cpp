/*
 * Presents a task viewer in the middle of the screen and flies it back to its place.
 * DemonstrateLevelTask switches the panel on and starts the Demonstrate routine, which remembers
 * the viewer's parent and position, holds it on the field for _demonstrationTime and then moves it
 * with PlaceFlight. Every ending goes through Finish, which restores whatever _presented still
 * refers to and switches the panel off.
 */
#include "game/ui/tasks/LevelTasksDemonstrationPanel.h"

#include <algorithm>
#include "engine/assets/Fields.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/tasks/TaskViewer.h"
#include "game/ui/widgets/RectPlacement.h"

namespace hive {

void TaskViewerAnimationPreset::Describe(hf::Fields& fields) {
    fields.Optional("FlyTime", FlyTime);
    fields.Optional("XPositionMult", XPositionMult);
    fields.Optional("PositionCurve", PositionCurve);
    fields.Optional("XPositionCurve", XPositionCurve);
    fields.Optional("ScaleCurve", ScaleCurve);
}

void LevelTasksDemonstrationPanel::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_taskLabelText", _taskLabelText);
    fields.Required("_demonstrationField", _demonstrationField);
    fields.Optional("_demonstrationTime", _demonstrationTime);
    fields.Optional("_animationPreset", _animationPreset);
}

void LevelTasksDemonstrationPanel::OnCreated() {
    Object().SetActive(false);
}

void LevelTasksDemonstrationPanel::OnEnabled() {
    _taskLabelText->SetText({});
}

void LevelTasksDemonstrationPanel::OnDisabled() {
    // Covers a panel switched off from outside: the viewer goes home at once, without the rest of
    // its flight.
    Finish();
}

void LevelTasksDemonstrationPanel::DemonstrateLevelTask(TaskViewer& viewer) {
    // A viewer of an earlier presentation that still exists goes home first.
    Finish();
    Object().SetActive(true);
    // With the display switched off the presentation could not run: the viewer stays in its place.
    if (!Object().ActiveInHierarchy()) {
        // Switched off again, or the empty panel would appear as soon as its parents are switched
        // on.
        Object().SetActive(false);
        return;
    }
    _routine = StartRoutine(Demonstrate(hf::Ref<TaskViewer>(&viewer)));
}

// Takes a Ref, not a plain reference, because the viewer can be destroyed between two frames; the
// Ref is tested after a wait before the object is touched.
hf::Routine LevelTasksDemonstrationPanel::Demonstrate(hf::Ref<TaskViewer> viewerRef) {
    TaskViewer* viewer = viewerRef.TryGet();
    if (!viewer) {
        Finish();
        co_return;
    }
    hf::SceneObject& object = viewer->Object();
    _presented = viewerRef;
    // The place is read before the viewer changes parent: _place is the world target of the
    // flight, _placeLocal the exact spot that Finish restores.
    _place = object.Position();
    _placeLocal = object.LocalPosition();
    _placeParent = object.Parent();
    viewer->DeActivate();
    RectPlacement::SetParent(object, *_demonstrationField, false);
    RectPlacement::SetLocalPosition(object, hf::Vec3(0));
    _start = object.Position();
    object.SetLocalScale(hf::Vec3(_animationPreset.ScaleCurve.Evaluate(0)));

    // Scaled time, watched frame by frame: a viewer destroyed meanwhile ends the presentation at once.
    for (float waited = 0; waited < _demonstrationTime; waited += GetTime().deltaTime) {
        co_await hf::NextFrame{};
        if (!viewerRef || !_placeParent) {
            Finish();
            co_return;
        }
    }
    // The viewer leaves _demonstrationField before Hide starts, so it is no longer a child of the
    // field that the panel hides.
    RectPlacement::SetParent(object, *_placeParent, true);
    float fromLength = _animator->GetCurrentStateInfo(0).length;
    // The fade is given as a fraction of the current state's length: for a state of 3 seconds,
    // 0.15 / 3 = 0.05. A state of length 0 switches without a fade, which also avoids dividing by
    // zero.
    _animator->CrossFade(HideState, fromLength > 0 ? HideFade / fromLength : 0);

    float flyTime = _animationPreset.FlyTime;
    float elapsed = 0;
    // A FlyTime of 0 skips the loop, so the division by it is never reached. The flight runs on
    // unscaled time, unlike the wait before it, and so goes on at full speed while the game is
    // slowed.
    while (elapsed < flyTime) {
        if (!viewerRef) break;
        PlaceFlight(object, std::clamp(elapsed / flyTime, 0.f, 1.f));
        co_await hf::NextFrame{};
        elapsed += GetTime().unscaledDeltaTime;
    }
    Finish();
}

void LevelTasksDemonstrationPanel::PlaceFlight(hf::SceneObject& viewer, float t) {
    float e = std::clamp(_animationPreset.PositionCurve.Evaluate(t), 0.f, 1.f);
    hf::Vec3 position = _start + (_place - _start) * e;
    // The curve bends the path sideways: from x 0 to 400 with e 0.5, a curve value of 0.2 and a
    // multiplier of -350, x is 200 - 70 = 130. The curve should end at 0, or the viewer jumps when
    // Finish puts it in place.
    position.x += _animationPreset.XPositionCurve.Evaluate(t) * _animationPreset.XPositionMult;
    RectPlacement::SetPosition(viewer, position);
    viewer.SetLocalScale(hf::Vec3(_animationPreset.ScaleCurve.Evaluate(t)));
}

void LevelTasksDemonstrationPanel::Finish() {
    // SetActive(false) below can call OnDisabled, which calls Finish again; the flag ends that
    // inner call.
    if (_finishing) return;
    _finishing = true;
    // Stopped before the viewer is put back, so that the routine cannot move it afterwards.
    if (_routine.IsRunning()) _routine.Stop();
    _routine = {};
    if (TaskViewer* viewer = _presented.TryGet()) {
        hf::SceneObject& object = viewer->Object();
        if (hf::SceneObject* parent = _placeParent.TryGet()) {
            RectPlacement::SetParent(object, *parent, false);
            RectPlacement::SetLocalPosition(object, _placeLocal);
        }
        object.SetLocalScale(hf::Vec3(_animationPreset.ScaleCurve.Evaluate(1)));
        viewer->Activate();
    }
    _presented = nullptr;
    _placeParent = nullptr;
    Object().SetActive(false);
    _finishing = false;
}

}  // namespace hive
