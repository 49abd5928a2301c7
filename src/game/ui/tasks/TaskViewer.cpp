/*
 * Ties a viewer to one task and remembers its place, while derived classes draw through
 * UpdateViewer and OnTaskCompleted. Init connects, draws once and then records parent, position
 * and scale, and each later enabling puts the object back there.
 */
#include "game/ui/tasks/TaskViewer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/level/scenario/LevelTask.h"
#include "game/ui/widgets/RectPlacement.h"

namespace hive {

void TaskViewer::DescribeBase(hf::Fields& fields) {
    fields.Action("Deactivate", this, &TaskViewer::Deactivate);
}

void TaskViewer::OnEnabled() {
    hf::SceneObject* parent = _startParent.TryGet();
    // Until Init has recorded a parent, enabling leaves the object where it is.
    if (!parent) return;
    // The parent is set first, since the local position and scale are measured against it.
    RectPlacement::SetParent(Object(), *parent, false);
    RectPlacement::SetLocalPosition(Object(), _startPosition);
    Object().SetLocalScale(_startScale);
}

void TaskViewer::OnDestroyed() {
    UnSubscribe();
}

void TaskViewer::Init(LevelTask& levelTask) {
    _levelTask = levelTask;
    // Both calls are virtual and need the task stored above, as overrides look it up through
    // Task().
    Subscribe();
    UpdateViewer();
    _startPosition = Object().LocalPosition();
    _startParent = Object().Parent();
    _startScale = Object().LocalScale();
}

void TaskViewer::Subscribe() {
    LevelTask* task = _levelTask.TryGet();
    if (_isSubscribed || !task) return;
    _isSubscribed = true;
    _updated = task->TaskUpdated.Connect(*this, [this] { UpdateViewer(); });
    _completed = task->TaskCompleted.Connect(*this, [this](LevelTask& t) { OnTaskCompleted(t); });
}

void TaskViewer::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    LevelTask* task = _levelTask.TryGet();
    if (!task) return;
    task->TaskUpdated.Disconnect(_updated);
    task->TaskCompleted.Disconnect(_completed);
}

void TaskViewer::Deactivate() {
    Object().Destroy();
}

}  // namespace hive
