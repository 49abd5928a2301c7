#pragma once
// The presentation of a new task: its viewer shown large in the middle of the screen, then flown home.
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Text;
}  // namespace hf

namespace hive {

class TaskViewer;

/// The flight of a presented viewer back to its place.
struct TaskViewerAnimationPreset {
    float FlyTime = 1;
    float XPositionMult = -350;
    hf::Curve PositionCurve = hf::Curve::EaseInOut();
    hf::Curve XPositionCurve = hf::Curve::Constant(0);
    hf::Curve ScaleCurve = hf::Curve::Constant(1);
    void Describe(hf::Fields& fields);
};

/// Off while nothing is presented. A presentation that cannot go on (the panel switched off, for the
/// perk choice for instance, or the viewer gone) ends at once with the viewer in its place, so that nothing
/// is left standing in the middle of the screen.
class LevelTasksDemonstrationPanel : public hf::Component {
public:
    static constexpr const char* HideState = "Hide";
    static constexpr float HideFade = 0.15f;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void DemonstrateLevelTask(TaskViewer& viewer);

    bool IsDemonstrating() const { return _routine.IsRunning(); }
    const TaskViewerAnimationPreset& AnimationPreset() const { return _animationPreset; }

private:
    hf::Routine Demonstrate(hf::Ref<TaskViewer> viewer);
    void PlaceFlight(hf::SceneObject& viewer, float t);
    /// Puts a viewer still being presented back in its place, active, and switches the panel off.
    void Finish();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _taskLabelText;
    hf::Ref<hf::SceneObject> _demonstrationField;
    float _demonstrationTime = 2;
    TaskViewerAnimationPreset _animationPreset;
    hf::RoutineHandle _routine;

    hf::Ref<TaskViewer> _presented;
    hf::Ref<hf::SceneObject> _placeParent;
    hf::Vec3 _placeLocal{0};
    hf::Vec3 _place{0};
    hf::Vec3 _start{0};
    bool _finishing = false;
};

}  // namespace hive
