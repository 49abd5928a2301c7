#pragma once
// The progress bar under a task icon of the task strip.
#include "engine/scene/Component.h"
#include "game/level/scenario/LevelTask.h"

namespace hf {
class Image;
}

namespace hive {

/// Fills with its task's progress every frame while it is active.
class TaskProgressBar : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;

    void Activate(LevelTask& task);
    void Deactivate();

    bool IsActive = false;

private:
    hf::Ref<hf::Image> _filler;
    hf::Ref<LevelTask> _leveTask;
};

}  // namespace hive
