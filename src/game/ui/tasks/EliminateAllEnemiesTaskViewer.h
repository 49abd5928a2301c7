#pragma once
// The task panel's view of a kill task: the kills still needed.
#include "game/ui/tasks/TaskViewer.h"

namespace hf {
class Animator;
class Text;
}  // namespace hf

namespace hive {

class EliminateAllEnemiesTask;

/// "x12" with the kills left; bumps with "Add" at each kill while it sits in its place.
class EliminateAllEnemiesTaskViewer : public TaskViewer {
public:
    static constexpr const char* AddState = "Add";
    static constexpr const char* CompleteState = "Complete";

    void Describe(hf::Fields& fields) override;

    void Init(LevelTask& levelTask) override;
    void UpdateViewer() override;
    void OnTaskCompleted(LevelTask& levelTask) override;

private:
    EliminateAllEnemiesTask* Eliminate() const;

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _counter;
    int _oldCount = 0;
};

}  // namespace hive
