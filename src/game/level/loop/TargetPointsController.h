#pragma once
// The targets that the off-screen pointers show, in order of highlighting.
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace hive {

class IAimTarget;

/// Level tasks highlight their targets here; the pointer controller reads the list and its events.
class TargetPointsController : public hf::Tracked {
public:
    /// Throws when the target is listed already; the list is unchanged then.
    void StartHighlightTarget(IAimTarget& aimTarget);
    /// Does nothing for a target that is not listed. A listed target that deactivates stops by itself.
    void StopHighlightTarget(IAimTarget& aimTarget);

    const std::vector<IAimTarget*>& ActiveTargets() const { return _activeTargets; }

    hf::Signal<IAimTarget&> StartHighlightTargetEvent;
    hf::Signal<IAimTarget&> StopHighlightTargetEvent;

private:
    std::vector<IAimTarget*> _activeTargets;
    std::vector<std::pair<IAimTarget*, hf::Connection>> _subscriptions;
};

}  // namespace hive
