/*
 * Shows the number of enemies alive and plays an animation when it falls. Init records the
 * starting count, and UpdateViewer compares later counts with it. Completion plays its own state.
 */
#include "game/ui/tasks/EliminateAllEnemiesTaskViewer.h"

#include <fmt/core.h>
#include "engine/assets/Fields.h"

#include <typeinfo>

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Text.h"
#include "game/level/scenario/EliminateAllEnemiesTask.h"

namespace hive {

void EliminateAllEnemiesTaskViewer::Describe(hf::Fields& fields) {
    DescribeBase(fields);
    fields.Required("_animator", _animator);
    fields.Required("_counter", _counter);
}

EliminateAllEnemiesTask* EliminateAllEnemiesTaskViewer::Eliminate() const {
    return dynamic_cast<EliminateAllEnemiesTask*>(Task());
}

void EliminateAllEnemiesTaskViewer::Init(LevelTask& levelTask) {
    auto* task = dynamic_cast<EliminateAllEnemiesTask*>(&levelTask);
    if (!task)
        throw hf::ArgumentError(
            fmt::format("{0} is not EliminateAllEnemiesTask", hf::ReadableTypeName(typeid(levelTask))));
    // Recorded before the base Init, so that a refresh from then on compares with this task's
    // count, not with 0.
    _oldCount = task->AliveCount();
    TaskViewer::Init(levelTask);
}

void EliminateAllEnemiesTaskViewer::UpdateViewer() {
    auto* task = Eliminate();
    if (!task) return;
    int alive = task->AliveCount();
    _counter->SetText(fmt::format("x{0}", alive));
    // With _oldCount 12 and 11 alive, the text reads "x11", Add plays and 11 is remembered; a
    // second update at 11 plays nothing. Kills made while inactive leave _oldCount alone, so the
    // next active update plays a single Add for them all.
    if (_isActive && alive < _oldCount && !task->IsCompleted()) {
        _oldCount = alive;
        _animator->Play(AddState);
    }
}

void EliminateAllEnemiesTaskViewer::OnTaskCompleted(LevelTask& /*levelTask*/) {
    _animator->Play(CompleteState);
}

}  // namespace hive
