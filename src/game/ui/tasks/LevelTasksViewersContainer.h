#pragma once
// Where the task panel keeps the viewer of the current task.
#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

namespace hive {

class IGameFactory;
class LevelTask;
class TaskViewer;

/// Holds at most one viewer: each new task replaces it, with a viewer of the task's kind or with none.
class LevelTasksViewersContainer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameFactory& gameFactory);

    /// The new viewer, or null for a task of no viewer kind (or no task).
    TaskViewer* SetTaskViewer(LevelTask* task);
    TaskViewer* CurrentTaskViewer() const { return _currentTaskViewer.TryGet(); }

private:
    const hf::TemplateRef<>* TemplateFor(LevelTask& task) const;
    TaskViewer& Build(const hf::TemplateRef<>& prefab, LevelTask& task);

    hf::Ref<hf::SceneObject> _gridTransform;
    hf::TemplateRef<> _eliminateAllEnemiesViewerPrefab;
    hf::TemplateRef<> _captureItemViewerPrefab;
    hf::TemplateRef<> _zoneControlViewerPrefab;
    hf::TemplateRef<> _takePickableViewerPrefab;
    hf::TemplateRef<> _killBossTaskViewerPrefab;
    hf::Ref<TaskViewer> _currentTaskViewer;
    IGameFactory* _gameFactory = nullptr;
};

}  // namespace hive
