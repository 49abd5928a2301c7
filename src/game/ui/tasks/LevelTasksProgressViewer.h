#pragma once
// The task strip of the heads-up display: an icon for every visible task of the level, joined by dots.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

namespace hive {

class IGameFactory;
class ILevelLoopService;
class LinkCircle;
class TaskMiniViewer;

/// Built once, a frame after the display starts, from the tasks the level has then.
class LevelTasksProgressViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, IGameFactory& gameFactory);

    /// Starts the build routine.
    void Init();
    void Build();

    const std::vector<hf::Ref<TaskMiniViewer>>& Icons() const { return _taskMiniViewers; }
    const std::vector<hf::Ref<LinkCircle>>& Circles() const { return _linkCircles; }

private:
    hf::Routine BuildNextFrame();
    void FitWidth(int count);

    hf::Ref<hf::SceneObject> _taskViwersField;
    hf::Ref<hf::SceneObject> _linesField;
    hf::TemplateRef<> _linkCirclePrefab;
    hf::TemplateRef<> _taskMiniViewerPrefab;
    float _spacing = 150;
    // The width the row may take between its neighbours on the display; a longer row is scaled down to it.
    // 0 lets it run any length.
    float _maxWidth = 0;
    ILevelLoopService* _levelLoopService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    std::vector<hf::Ref<LinkCircle>> _linkCircles;
    std::vector<hf::Ref<TaskMiniViewer>> _taskMiniViewers;
};

}  // namespace hive
