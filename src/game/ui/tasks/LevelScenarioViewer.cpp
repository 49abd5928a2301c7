/*
 * Links the level's task processor to the task panel. Init subscribes to TaskActivated and shows a
 * task that is already running at once, without a presentation. Tasks that start later get a
 * viewer from the container, which is then handed to the demonstration panel. Init needs
 * Constructor to have supplied the loop service.
 */
#include "game/ui/tasks/LevelScenarioViewer.h"

#include "engine/assets/Fields.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/ui/tasks/LevelTasksDemonstrationPanel.h"
#include "game/ui/tasks/LevelTasksViewersContainer.h"

namespace hive {

void LevelScenarioViewer::Describe(hf::Fields& fields) {
    fields.Required("_viewersContainer", _viewersContainer);
    fields.Required("_demonstrationPanel", _demonstrationPanel);
    fields.Constructor(this, &LevelScenarioViewer::Constructor);
}

void LevelScenarioViewer::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
}

void LevelScenarioViewer::OnDestroyed() {
    // The processor may be gone before this component; TryGet then gives null and there is nothing
    // to disconnect from.
    if (LevelTasksProcessor* processor = _processor.TryGet()) processor->TaskActivated.Disconnect(_activated);
    _processor = nullptr;
}

void LevelScenarioViewer::Init() {
    // A repeated Init does nothing while the processor lives, so a task start is not handled
    // twice.
    if (_processor) return;
    LevelTasksProcessor& processor = _levelLoopService->TasksProcessor();
    _processor = &processor;
    _activated = processor.TaskActivated.Connect(*this, [this](LevelTask& task) { OnTaskActivated(task); });
    // A task still waiting to start has no numbers yet (a kill task would read "x0"); it is presented
    // when it starts.
    if (LevelTask* current = processor.CurrentLevelTask(); current && current->IsActive())
        ShowCurrent(*current);
}

void LevelScenarioViewer::ShowCurrent(LevelTask& task) {
    _viewersContainer->SetTaskViewer(&task);
}

void LevelScenarioViewer::OnTaskActivated(LevelTask& task) {
    // SetTaskViewer has already destroyed the previous viewer, even one in mid-presentation. A
    // task kind without a viewer gives null, and no presentation starts.
    if (TaskViewer* viewer = _viewersContainer->SetTaskViewer(&task))
        _demonstrationPanel->DemonstrateLevelTask(*viewer);
}

}  // namespace hive
