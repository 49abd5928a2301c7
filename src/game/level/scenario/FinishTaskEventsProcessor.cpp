/*
 * Carries out a completed task's finish events in list order, handing the small, medium and big
 * experience items held in the pickable storage to the player's collector. LevelTask::Complete()
 * builds the processor and runs it.
 */
#include "game/level/scenario/FinishTaskEventsProcessor.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/pickables/PickableCollector.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"

namespace hive {

FinishTaskEventsProcessor::FinishTaskEventsProcessor(std::vector<FinishTaskEventTypeID> events,
                                                     ILevelLoopService& levelLoopService)
    : _events(std::move(events)), _levelLoopService(levelLoopService) {}

namespace {
bool IsExperience(PickableItemTypeID type) {
    return type == PickableItemTypeID::ExpSmall || type == PickableItemTypeID::ExpMedium ||
           type == PickableItemTypeID::ExpBig;
}
}  // namespace

void FinishTaskEventsProcessor::Process() {
    for (FinishTaskEventTypeID event : _events) {
        // Checked only as the loop reaches it: with the list {CollectAllExperience, Nothing}, the
        // first event is carried out before the second one throws.
        if (event != FinishTaskEventTypeID::CollectAllExperience) throw hf::ArgumentOutOfRangeError("");
        auto& players = _levelLoopService.PlayerService();
        // Without a player, or a collector on it, the event is dropped and not retried.
        if (!players.HasPlayer()) continue;
        auto* collector = players.Player()->Object().GetComponentInChildren<PickableCollector>(true);
        if (!collector) continue;
        // A copy: the storage may change while the collector takes the items in.
        auto pickables = _levelLoopService.PickableStorage().Pickables();
        // Entries whose item is already gone give null and are passed over.
        for (auto& entry : pickables)
            if (auto* item = entry.TryGet(); item && IsExperience(item->TypeID()))
                collector->AddToRadius(*item);
    }
}

}  // namespace hive
