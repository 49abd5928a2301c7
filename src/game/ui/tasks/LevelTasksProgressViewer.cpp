/*
 * Builds a centred row of icons for the level's visible tasks, with a link circle between
 * neighbours. Init waits a frame and calls Build, which removes the earlier row, collects the
 * visible tasks and creates the prefabs through the game factory. Icons and circles sit under two
 * separate fields that share one scale, so they stay lined up.
 */
#include "game/ui/tasks/LevelTasksProgressViewer.h"

#include <typeinfo>
#include "engine/assets/Fields.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameFactory.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/ui/tasks/LinkCircle.h"
#include "game/ui/tasks/TaskMiniViewer.h"
#include "game/ui/widgets/RectPlacement.h"

namespace hive {
namespace {

/// A copy of `prefab` with its services, under `parent`; its component `T`.
template <class T>
T& Make(IGameFactory& factory, const hf::TemplateRef<>& prefab, hf::SceneObject& parent) {
    hf::SceneObject& made = factory.CreatePrefab(prefab.Object());
    auto* component = made.GetComponent<T>();
    if (!component) {
        // The copy already exists at this point; without Destroy it would be left behind when the
        // error is thrown.
        made.Destroy();
        throw hf::InvalidOperationError(prefab.Path() + " has no " + hf::ReadableTypeName(typeid(T)));
    }
    RectPlacement::SetParent(made, parent, false);
    return *component;
}

}  // namespace

void LevelTasksProgressViewer::Describe(hf::Fields& fields) {
    fields.Required("_taskViwersField", _taskViwersField);
    fields.Required("_linesField", _linesField);
    fields.Required("_linkCirclePrefab", _linkCirclePrefab);
    fields.Required("_taskMiniViewerPrefab", _taskMiniViewerPrefab);
    fields.Optional("_spacing", _spacing);
    fields.Optional("_maxWidth", _maxWidth);
    fields.Constructor(this, &LevelTasksProgressViewer::Constructor);
}

void LevelTasksProgressViewer::Constructor(ILevelLoopService& levelLoopService, IGameFactory& gameFactory) {
    _levelLoopService = &levelLoopService;
    _gameFactory = &gameFactory;
}

void LevelTasksProgressViewer::Init() {
    StartRoutine(BuildNextFrame());
}

hf::Routine LevelTasksProgressViewer::BuildNextFrame() {
    co_await hf::NextFrame{};
    Build();
}

void LevelTasksProgressViewer::Build() {
    // Makes Build repeatable: the old row goes first, and entries whose object is already gone are
    // skipped.
    for (auto& icon : _taskMiniViewers)
        if (auto* made = icon.TryGet()) made->Object().Destroy();
    for (auto& circle : _linkCircles)
        if (auto* made = circle.TryGet()) made->Object().Destroy();
    _linkCircles.clear();
    _taskMiniViewers.clear();

    std::vector<LevelTask*> visible;
    // Hidden tasks are dropped before counting, so they leave no gap in the row.
    for (const auto& task : _levelLoopService->TasksProcessor().AllLevelTasks())
        if (task->IsVisibleTask()) visible.push_back(task.get());
    int count = static_cast<int>(visible.size());
    FitWidth(count);
    // Centres the row on 0: three tasks at spacing 150 start at 75 - 225 = -150, and the icons
    // stand at -150, 0 and 150.
    float x = _spacing / 2 - _spacing * static_cast<float>(count) / 2;
    for (int i = 0; i < count; ++i, x += _spacing) {
        auto& icon = Make<TaskMiniViewer>(*_gameFactory, _taskMiniViewerPrefab, *_taskViwersField);
        icon.Init(*visible[static_cast<size_t>(i)]);
        RectPlacement::SetLocalPosition(icon.Object(), {x, 0, 0});
        _taskMiniViewers.emplace_back(&icon);
        // The first icon has no left neighbour, so n icons get n - 1 circles.
        if (i == 0) continue;
        auto& circle = Make<LinkCircle>(*_gameFactory, _linkCirclePrefab, *_linesField);
        // The circle follows the task to its right. SetTask must come before Subscribe, which does
        // nothing without a target.
        circle.SetTask(*visible[static_cast<size_t>(i)]);
        circle.Subscribe();
        // Half a spacing to the left of the icon: for icons at -150, 0 and 150 the circles stand
        // at -75 and 75.
        RectPlacement::SetLocalPosition(circle.Object(), {x - _spacing / 2, 0, 0});
        _linkCircles.emplace_back(&circle);
    }
}

void LevelTasksProgressViewer::FitWidth(int count) {
    float width = _spacing * static_cast<float>(count);
    // Eight tasks at spacing 150 need 1200; with _maxWidth 900 the scale is 0.75. A row that fits,
    // an empty one included, keeps scale 1 and is never enlarged.
    float scale = _maxWidth > 0 && width > _maxWidth ? _maxWidth / width : 1.f;
    _taskViwersField->SetLocalScale(hf::Vec3(scale, scale, 1));
    _linesField->SetLocalScale(hf::Vec3(scale, scale, 1));
}

}  // namespace hive
