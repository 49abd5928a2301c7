#pragma once
// The base of the task panel's viewers: one larger view of the current task.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/level/scenario/LevelTask.h"

namespace hive {

/// Follows its task's updates and completion. Its place is recorded at `Init`; a presentation takes it
/// away from there for a while (`_isActive` false) and brings it back.
class TaskViewer : public hf::Component {
public:
    void OnEnabled() override;
    void OnDestroyed() override;

    virtual void Init(LevelTask& levelTask);
    virtual void Subscribe();
    virtual void UnSubscribe();
    virtual void UpdateViewer() {}
    virtual void OnTaskCompleted(LevelTask& /*levelTask*/) {}

    void Activate() { _isActive = true; }
    void DeActivate() { _isActive = false; }
    /// Destroys the viewer; the end of its completion clip calls it.
    void Deactivate();

    bool IsActive() const { return _isActive; }
    LevelTask* Task() const { return _levelTask.TryGet(); }
    void SetTask(LevelTask* task) { _levelTask = task; }

protected:
    void DescribeBase(hf::Fields& fields);

    hf::Ref<LevelTask> _levelTask;
    bool _isActive = false;

private:
    hf::Ref<hf::SceneObject> _startParent;
    hf::Vec3 _startPosition{0};
    hf::Vec3 _startScale{1};
    bool _isSubscribed = false;
    hf::Connection _updated, _completed;
};

}  // namespace hive
