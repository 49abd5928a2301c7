#pragma once
// The task panel's view of a capture task: how far the item is captured.
#include "game/ui/tasks/TaskViewer.h"

namespace hf {
class Animator;
class Image;
class Text;
}  // namespace hf

namespace hive {

class CaptureItemTask;

/// "42%" and a filling ring with the item's capture progress.
class CaptureItemTaskViewer : public TaskViewer {
public:
    static constexpr const char* CompleteState = "Complete";

    void Describe(hf::Fields& fields) override;

    void Init(LevelTask& levelTask) override;
    void UpdateViewer() override;
    void OnTaskCompleted(LevelTask& levelTask) override;

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _persentText;
    hf::Ref<hf::Image> _filler;
};

}  // namespace hive
