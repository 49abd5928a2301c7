#include "game/level/loop/TargetPointsController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Error.h"

namespace hive {

void TargetPointsController::StartHighlightTarget(IAimTarget& aimTarget) {
    if (std::find(_activeTargets.begin(), _activeTargets.end(), &aimTarget) != _activeTargets.end())
        throw hf::InvalidOperationError(
            fmt::format("cant add {} from list", static_cast<const void*>(&aimTarget)));
    _activeTargets.push_back(&aimTarget);
    StartHighlightTargetEvent.Raise(aimTarget);
}

void TargetPointsController::StopHighlightTarget(IAimTarget& aimTarget) {
    auto it = std::find(_activeTargets.begin(), _activeTargets.end(), &aimTarget);
    if (it == _activeTargets.end()) return;
    _activeTargets.erase(it);
    StopHighlightTargetEvent.Raise(aimTarget);
}

}  // namespace hive
