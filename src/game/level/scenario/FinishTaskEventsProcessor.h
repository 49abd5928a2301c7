#pragma once
// What an act asks for once its task is done.
#include <vector>

#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class ILevelLoopService;

/// Runs the finish events of one completed task, in list order.
class FinishTaskEventsProcessor {
public:
    FinishTaskEventsProcessor(std::vector<FinishTaskEventTypeID> events, ILevelLoopService& levelLoopService);

    /// Throws an argument-out-of-range error at the first event that is not `CollectAllExperience`.
    void Process();

private:
    std::vector<FinishTaskEventTypeID> _events;
    ILevelLoopService& _levelLoopService;
};

}  // namespace hive
