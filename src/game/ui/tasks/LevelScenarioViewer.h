#pragma once
// The task panel of the heads-up display: the viewer of the current task.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

class ILevelLoopService;
class LevelTask;
class LevelTasksDemonstrationPanel;
class LevelTasksProcessor;
class LevelTasksViewersContainer;

/// Each task that starts gets its viewer, presented first in the middle of the screen.
class LevelScenarioViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void OnDestroyed() override;

    void Init();
    /// The task's viewer in its place, without a presentation.
    void ShowCurrent(LevelTask& task);

    LevelTasksViewersContainer& ViewersContainer() const { return *_viewersContainer; }
    LevelTasksDemonstrationPanel& DemonstrationPanel() const { return *_demonstrationPanel; }

private:
    void OnTaskActivated(LevelTask& task);

    hf::Ref<LevelTasksViewersContainer> _viewersContainer;
    hf::Ref<LevelTasksDemonstrationPanel> _demonstrationPanel;
    ILevelLoopService* _levelLoopService = nullptr;
    hf::Ref<LevelTasksProcessor> _processor;
    hf::Connection _activated;
};

}  // namespace hive
