/*
 * Creates the viewer that matches a task's kind and holds it as the current one. SetTaskViewer
 * removes the old viewer, asks TemplateFor for a prefab by the task's dynamic type and lets Build
 * create, place, initialise and activate the copy. Constructor must have supplied the game factory
 * before a viewer can be built.
 */
#include "game/ui/tasks/LevelTasksViewersContainer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameFactory.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/EliminateAllEnemiesTask.h"
#include "game/level/scenario/KillBossTask.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"
#include "game/level/scenario/ZoneControlTask.h"
#include "game/ui/tasks/TaskViewer.h"
#include "game/ui/widgets/RectPlacement.h"

namespace hive {

void LevelTasksViewersContainer::Describe(hf::Fields& fields) {
    fields.Required("_gridTransform", _gridTransform);
    fields.Required("_eliminateAllEnemiesViewerPrefab", _eliminateAllEnemiesViewerPrefab);
    fields.Required("_captureItemViewerPrefab", _captureItemViewerPrefab);
    fields.Required("_zoneControlViewerPrefab", _zoneControlViewerPrefab);
    fields.Required("_takePickableViewerPrefab", _takePickableViewerPrefab);
    fields.Required("_killBossTaskViewerPrefab", _killBossTaskViewerPrefab);
    fields.Constructor(this, &LevelTasksViewersContainer::Constructor);
}

void LevelTasksViewersContainer::Constructor(IGameFactory& gameFactory) {
    _gameFactory = &gameFactory;
}

TaskViewer* LevelTasksViewersContainer::SetTaskViewer(LevelTask* task) {
    // The old viewer goes before the new kind is known, so null or a task without a viewer leaves
    // the panel empty rather than showing the last task.
    if (TaskViewer* current = _currentTaskViewer.TryGet()) current->Object().Destroy();
    _currentTaskViewer = nullptr;
    if (!task) return nullptr;
    const hf::TemplateRef<>* prefab = TemplateFor(*task);
    if (!prefab) return nullptr;
    return &Build(*prefab, *task);
}

// Returns a pointer to one of this component's own fields, valid as long as the component lives;
// null means the kind has no viewer. The tests run in order and the first match wins, so a task
// class derived from another listed here would have to be tested before its base.
const hf::TemplateRef<>* LevelTasksViewersContainer::TemplateFor(LevelTask& task) const {
    if (dynamic_cast<EliminateAllEnemiesTask*>(&task)) return &_eliminateAllEnemiesViewerPrefab;
    if (dynamic_cast<CaptureItemTask*>(&task)) return &_captureItemViewerPrefab;
    if (dynamic_cast<ZoneControlTask*>(&task)) return &_zoneControlViewerPrefab;
    if (dynamic_cast<TakePickableTask*>(&task)) return &_takePickableViewerPrefab;
    if (dynamic_cast<KillBossTask*>(&task)) return &_killBossTaskViewerPrefab;
    // A hive task, a cut scene and every other kind show no viewer.
    return nullptr;
}

TaskViewer& LevelTasksViewersContainer::Build(const hf::TemplateRef<>& prefab, LevelTask& task) {
    hf::SceneObject& made = _gameFactory->CreatePrefab(prefab.Object());
    // Looks for the common base TaskViewer, so this accepts a viewer of any kind. A viewer meant
    // for another task kind shows up later, when its Init rejects the task.
    auto* viewer = made.GetComponent<TaskViewer>();
    if (!viewer) {
        made.Destroy();
        throw hf::InvalidOperationError(prefab.Path() + " has no task viewer");
    }
    // Stored before Init, which can throw: the next SetTaskViewer then still finds this copy and
    // destroys it.
    _currentTaskViewer = viewer;
    RectPlacement::SetParent(made, *_gridTransform, false);
    RectPlacement::SetLocalPosition(made, hf::Vec3(0));
    // Init comes before Activate, so the viewer has its task by the time it becomes active.
    viewer->Init(task);
    viewer->Activate();
    return *viewer;
}

}  // namespace hive
