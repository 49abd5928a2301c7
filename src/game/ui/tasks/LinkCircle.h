#pragma once
// A dot of the task strip between two task icons.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/level/scenario/LevelTask.h"

namespace hf {
class Image;
}

namespace hive {

/// Lights up when the task on its right starts; until then it keeps the template's colour.
class LinkCircle : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnDestroyed() override;

    void SetTask(LevelTask& task);
    void Subscribe();
    LevelTask* TargetTask() const { return _targetTask.TryGet(); }

private:
    void OnTaskActivated();

    hf::Ref<hf::Image> _image;
    hf::Color _unActiveColor{0.36f, 0.42f, 0.58f, 1};
    hf::Color _activeColor{1, 0.79f, 0.2f, 1};
    bool _isSubscribed = false;
    hf::Ref<LevelTask> _targetTask;
    hf::Connection _activated;
};

}  // namespace hive
