#pragma once
// One step of a level's scenario, as it is set in the level scene.
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"
#include "game/level/loop/LevelTextNotificationService.h"

namespace hive {

class IAimTarget;
class ScenarioObject;
class SpawnPoint;

HF_ENUM(TaskStartCondition, int, Nothing = 0, DynamiteInBag = 1)
HF_ENUM(FinishTaskEventTypeID, int, Nothing = 0, CollectAllExperience = 1)

/// The settings that every act shares; the act's kind decides which task the scenario makes of it.
class LevelScenarioAct : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    /// The targets that screen pointers show while the task runs; absent for most acts.
    virtual std::optional<std::vector<IAimTarget*>> HighlightTargetsList() const { return std::nullopt; }

    int PreStartTime = 1;
    bool IsVisibleTask = false;
    LevelTextNotificationService::NotificationData Description;
    WaveTypeID EnemySpawnerWavePresetTypeID = WaveTypeID::Disabled;
    std::vector<hf::Ref<ScenarioObject>> ObjectsToActivateOnStart;
    std::vector<hf::Ref<SpawnPoint>> ActivateSpawnPointsList;
    std::vector<hf::Ref<ScenarioObject>> ObjectsToActivateOnComplete;
    std::vector<FinishTaskEventTypeID> FinishTaskEvents;

    /// Set once the act's task has toggled its spawn points and activated its on-start objects; a task
    /// restarted after a continue does not switch them back.
    bool StartObjectsDone = false;
};

}  // namespace hive
