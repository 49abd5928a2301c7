/*
 * Keeps the list of highlighted targets in step with their activity: starting one also connects to
 * its Deactivated signal, whose handler stops it again. The list and the connections are changed
 * together, so a target has an entry in both or in neither.
 */
#include "game/level/loop/TargetPointsController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "game/level/characters/IAimTarget.h"

namespace hive {

void TargetPointsController::StartHighlightTarget(IAimTarget& aimTarget) {
    if (std::find(_activeTargets.begin(), _activeTargets.end(), &aimTarget) != _activeTargets.end())
        throw hf::InvalidOperationError(
            fmt::format("cant add {} from list", static_cast<const void*>(&aimTarget)));
    _activeTargets.push_back(&aimTarget);
    _subscriptions.emplace_back(
        &aimTarget,
        aimTarget.Deactivated().Connect(*this, [this](IAimTarget& target) { StopHighlightTarget(target); }));
    StartHighlightTargetEvent.Raise(aimTarget);
}

void TargetPointsController::StopHighlightTarget(IAimTarget& aimTarget) {
    auto it = std::find(_activeTargets.begin(), _activeTargets.end(), &aimTarget);
    if (it == _activeTargets.end()) return;
    // Removed from the list first, so a repeated call from a handler further down finds nothing
    // and returns.
    _activeTargets.erase(it);
    for (auto sub = _subscriptions.begin(); sub != _subscriptions.end(); ++sub)
        if (sub->first == &aimTarget) {
            aimTarget.Deactivated().Disconnect(sub->second);
            _subscriptions.erase(sub);
            break;
        }
    StopHighlightTargetEvent.Raise(aimTarget);
}

}  // namespace hive
