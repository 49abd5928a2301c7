/*
 * Colours a dot when its target task signals activation. SetTask stores the target, Subscribe
 * connects to it and OnDestroyed disconnects, with _isSubscribed keeping the two in step.
 */
#include "game/ui/tasks/LinkCircle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

void LinkCircle::Describe(hf::Fields& fields) {
    fields.Required("_image", _image);
    fields.Optional("_unActiveColor", _unActiveColor);
    fields.Optional("_activeColor", _activeColor);
}

void LinkCircle::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (LevelTask* task = _targetTask.TryGet()) task->TaskActivated.Disconnect(_activated);
}

// Call it before Subscribe: the connection, its removal and the colour check all use the task
// stored here.
void LinkCircle::SetTask(LevelTask& task) {
    _targetTask = task;
}

void LinkCircle::Subscribe() {
    LevelTask* task = _targetTask.TryGet();
    // A second call is ignored, so _activated is not overwritten while it still holds a live
    // connection.
    if (_isSubscribed || !task) return;
    _isSubscribed = true;
    _activated = task->TaskActivated.Connect(*this, [this] { OnTaskActivated(); });
}

void LinkCircle::OnTaskActivated() {
    LevelTask* task = _targetTask.TryGet();
    _image->SetColor(task && task->IsActive() ? _activeColor : _unActiveColor);
}

}  // namespace hive
