/*
 * Copies a task's progress into the fill image every frame between Activate and Deactivate, which
 * switch the object and the flag together. If the task is gone, the last fill stays.
 */
#include "game/ui/tasks/TaskProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

void TaskProgressBar::Describe(hf::Fields& fields) {
    fields.Required("_filler", _filler);
}

void TaskProgressBar::OnFrame() {
    if (!IsActive) return;
    if (LevelTask* task = _leveTask.TryGet()) _filler->SetFillAmount(task->Progress());
}

void TaskProgressBar::Activate(LevelTask& task) {
    _leveTask = task;
    Object().SetActive(true);
    IsActive = true;
}

void TaskProgressBar::Deactivate() {
    Object().SetActive(false);
    IsActive = false;
}

}  // namespace hive
