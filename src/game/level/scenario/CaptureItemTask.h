#pragma once
// Capture an item by standing next to it.
#include "engine/core/Signal.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

class CaptureItemAct;
class ItemForCapture;

/// Starts the item's capture and completes with it; it stays out of the task strip.
class CaptureItemTask : public LevelTask {
public:
    explicit CaptureItemTask(hive::CaptureItemAct& captureItemAct);

    bool IsVisibleTask() const override { return false; }
    hf::SceneObject* Target() const override;
    void ActivateTask() override;
    void Subscribe() override;
    void UnSubscribe() override;

    hive::CaptureItemAct* CaptureItemAct() const { return _act.TryGet(); }
    ItemForCapture* Item() const;

private:
    hf::Ref<hive::CaptureItemAct> _act;
    hf::Ref<ItemForCapture> _subscribedItem;
    bool _isSubscribed = false;
    hf::Connection _updated;
    hf::Connection _completed;
};

}  // namespace hive
