#pragma once
// One icon of the task strip.
#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/level/scenario/LevelTask.h"

namespace hf {
class Animator;
class Image;
}  // namespace hf

namespace hive {

class TaskProgressBar;

/// Shows whether its task waits, runs or is done, and the progress of a task that has one. A failed task
/// keeps the running look: the icon does not listen to failures.
class TaskMiniViewer : public hf::Component {
public:
    static constexpr const char* ActiveParameter = "Active";

    void Describe(hf::Fields& fields) override;
    void Constructor(hf::AssetStore& assets);
    void OnDestroyed() override;

    void Init(LevelTask& task);
    LevelTask* Task() const { return _levelTask.TryGet(); }

private:
    void Subscribe();
    void UnSubscribe();
    void UpdateVisual();
    void OnTaskCompleted();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Image> _field;
    hf::Ref<TaskProgressBar> _progressBar;
    hf::AssetRef<hf::Sprite> _unActiveSprite;
    hf::AssetRef<hf::Sprite> _activSprite;
    hf::AssetRef<hf::Sprite> _completeSprite;
    hf::Ref<hf::SceneObject> _completedObject;
    bool _isSubscribed = false;
    hf::Ref<LevelTask> _levelTask;
    hf::AssetStore* _assets = nullptr;
    hf::Connection _activated, _updated, _completed;
};

}  // namespace hive
