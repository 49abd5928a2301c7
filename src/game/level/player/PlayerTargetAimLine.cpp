/*
 * Draws a line from the player to the target of the task activated last. TaskActivated only stores
 * the task; OnLateFrame asks Target() anew each time, and shows, aims or hides the line by the
 * answer. A task that ends or loses its target therefore hides the line on the next late frame,
 * without a signal.
 */
#include "game/level/player/PlayerTargetAimLine.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "game/level/area/PlayerService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

void PlayerTargetAimLine::Describe(hf::Fields& fields) {
    fields.Required("_lineRenderer", _lineRenderer);
    fields.Required("_pivot", _pivot);
    fields.Optional("_tilingMultiplier", _tilingMultiplier);
    fields.Constructor(this, &PlayerTargetAimLine::Constructor);
}

void PlayerTargetAimLine::Constructor(ILevelLoopService& levelLoopService, IPlayerService& playerService) {
    _levelLoopService = &levelLoopService;
    _playerService = &playerService;
    // Called whatever the flag says, so the pivot starts hidden even if the scene has it switched
    // on.
    Deactivate();
    // The line owns its material, so its tiling changes no other line.
    _lineRenderer->MaterialInstance();
    _levelLoopService->TasksProcessor().TaskActivated.Connect(this, &PlayerTargetAimLine::TryActivate);
}

void PlayerTargetAimLine::OnDestroyed() {
    if (LevelTask* task = _currentTask.TryGet())
        task->TaskDeactivated.Disconnect(this, &PlayerTargetAimLine::OnTaskDeactivated);
}

void PlayerTargetAimLine::TryActivate(LevelTask& task) {
    // Only the stored task stays connected. If the same task is activated again, it is
    // disconnected and connected once more, so the handler is not doubled.
    if (LevelTask* old = _currentTask.TryGet())
        old->TaskDeactivated.Disconnect(this, &PlayerTargetAimLine::OnTaskDeactivated);
    _currentTask = &task;
    task.TaskDeactivated.Connect(this, &PlayerTargetAimLine::OnTaskDeactivated);
}

void PlayerTargetAimLine::OnTaskDeactivated() {
    // The task stays stored after this; Target() rejects it by its IsActive check.
    if (LevelTask* task = _currentTask.TryGet())
        task->TaskDeactivated.Disconnect(this, &PlayerTargetAimLine::OnTaskDeactivated);
}

hf::SceneObject* PlayerTargetAimLine::Target() const {
    LevelTask* task = _currentTask.TryGet();
    if (!task || !task->IsActive()) return nullptr;
    hf::SceneObject* target = task->Target();
    return target && !target->IsDestroyed() ? target : nullptr;
}

void PlayerTargetAimLine::OnLateFrame() {
    if (hf::SceneObject* target = Target()) {
        if (!_isActive) Activate();
        AimToTarget(*target);
    } else if (_isActive) {
        Deactivate();
    }
}

void PlayerTargetAimLine::AimToTarget(hf::SceneObject& target) {
    hf::Vec3 toTarget = target.Position() - Object().Position();
    float distance = glm::length(toTarget);
    hf::Vec3 forward = hf::Normalized(toTarget);
    // With the player exactly on the target there is no direction, so the pivot keeps its last one
    // while its length drops to zero.
    if (forward != hf::Vec3(0)) _pivot->SetForward(forward);
    _pivot->SetLocalScale({1, 1, distance});
    // Tiling grows with the length to keep the dashes the same size: with a multiplier of 2, a
    // distance of 3 gives 6 repeats and a distance of 6 gives 12, two per unit either way.
    _lineRenderer->SetFloat(TilingProperty, distance * _tilingMultiplier);
}

void PlayerTargetAimLine::Activate() {
    _pivot->SetActive(true);
    _isActive = true;
}

void PlayerTargetAimLine::Deactivate() {
    _pivot->SetActive(false);
    _isActive = false;
}

}  // namespace hive
