/*
 * Follows one item from activation to its Collected signal, which completes the task. Item filters
 * out unusable items for the other methods, so a target, a subscription and the early finish all
 * rest on the same test.
 */
#include "game/level/scenario/TakePickableTask.h"

#include "engine/scene/SceneObject.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/scenario/TakePickableAct.h"

namespace hive {

TakePickableTask::TakePickableTask(hive::TakePickableAct& takePickableAct) : _act(takePickableAct) {}

// Null when the act or item is gone, destroyed or already collected.
PickableItem* TakePickableTask::Item() const {
    auto* act = _act.TryGet();
    auto* item = act ? act->TargetPickableItem.TryGet() : nullptr;
    return item && !item->IsDestroyed() && item->Status() != PickableItemStatus::Collected ? item : nullptr;
}

hf::SceneObject* TakePickableTask::Target() const {
    auto* item = Item();
    return item ? &item->Object() : nullptr;
}

void TakePickableTask::ActivateTask() {
    LevelTask::ActivateTask();
    // The item was collected before its task began: the task ends at the next tick.
    if (!Item()) CompleteOnNextTick();
}

void TakePickableTask::Subscribe() {
    auto* item = Item();
    if (_isSubscribed || !item) return;
    _isSubscribed = true;
    // Remembered separately because Item returns null after collection, and UnSubscribe still has
    // to reach the signal it connected to.
    _subscribedItem = item;
    _collected = item->Collected.Connect(*this, [this] { Complete(); });
}

void TakePickableTask::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* item = _subscribedItem.TryGet()) item->Collected.Disconnect(_collected);
}

}  // namespace hive
