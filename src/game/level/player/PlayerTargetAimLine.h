#pragma once
// The guide line from the player to the current task's target.
#include "engine/scene/Component.h"

namespace hf {
class MeshRenderer;
}

namespace hive {

class ILevelLoopService;
class IPlayerService;
class LevelTask;

/// Follows the last activated task and shows while that task is active and has a target; the line is
/// stretched to the target and its dashes keep their size.
class PlayerTargetAimLine : public hf::Component {
public:
    static constexpr const char* TilingProperty = "_Tiling";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, IPlayerService& playerService);
    void OnLateFrame() override;
    void OnDestroyed() override;

    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }
    /// The current task's target while that task is active.
    hf::SceneObject* Target() const;

private:
    void TryActivate(LevelTask& task);
    void OnTaskDeactivated();
    void AimToTarget(hf::SceneObject& target);

    hf::Ref<hf::MeshRenderer> _lineRenderer;
    hf::Ref<hf::SceneObject> _pivot;
    float _tilingMultiplier = 2;
    IPlayerService* _playerService = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    hf::Ref<LevelTask> _currentTask;
    bool _isActive = false;
};

}  // namespace hive
