/*
 * Ties a level task to one capturable item: activation initialises the item, and its two signals
 * are passed on as the task's update and completion. The item is reached through references that
 * may run empty, so each method looks it up anew and does nothing without it.
 */
#include "game/level/scenario/CaptureItemTask.h"

#include "game/level/objects/ItemForCapture.h"
#include "game/level/scenario/CaptureItemAct.h"

namespace hive {

CaptureItemTask::CaptureItemTask(hive::CaptureItemAct& captureItemAct) : _act(captureItemAct) {}

ItemForCapture* CaptureItemTask::Item() const {
    auto* act = _act.TryGet();
    return act ? act->ItemForCapture.TryGet() : nullptr;
}

// The arrow disappears while a capture is in progress, so it guides the player to the item but not
// during the wait beside it.
hf::SceneObject* CaptureItemTask::Target() const {
    auto* act = _act.TryGet();
    auto* item = Item();
    if (!act || !item || !act->ArrowAimLineEnabled || item->InProgress()) return nullptr;
    return item->Transform();
}

void CaptureItemTask::ActivateTask() {
    LevelTask::ActivateTask();
    auto* item = Item();
    if (!item) return;
    item->Init();
    // A capture finished before a continue: the task ends at the next tick, not inside its start.
    if (item->IsCompleted()) CompleteOnNextTick();
}

void CaptureItemTask::Subscribe() {
    auto* item = Item();
    if (_isSubscribed || !item) return;
    _isSubscribed = true;
    // Kept apart from the act's reference, so that UnSubscribe still reaches this item if the act
    // is gone by then.
    _subscribedItem = item;
    _updated = item->CaptureUpdated.Connect(*this, [this] { TaskUpdated.Raise(); });
    _completed = item->CaptureCompleted.Connect(*this, [this] { Complete(); });
}

void CaptureItemTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* item = _subscribedItem.TryGet()) {
        item->CaptureUpdated.Disconnect(_updated);
        item->CaptureCompleted.Disconnect(_completed);
    }
}

}  // namespace hive
