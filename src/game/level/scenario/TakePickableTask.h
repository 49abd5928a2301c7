#pragma once
// Pick up one item placed in the scene.
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class PickableItem;
class TakePickableAct;

/// Completes when the act's item is collected.
class TakePickableTask : public LevelTask {
public:
    explicit TakePickableTask(hive::TakePickableAct& takePickableAct);

    hf::SceneObject* Target() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;

    hive::TakePickableAct* TakePickableAct() const { return _act.TryGet(); }
    void SetTakePickableAct(hive::TakePickableAct& act) { _act = act; }

private:
    PickableItem* Item() const;

    hf::Ref<hive::TakePickableAct> _act;
    hf::Ref<PickableItem> _subscribedItem;
    bool _isSubscribed = false;
    hf::Connection _collected;
};

}  // namespace hive
