#pragma once
// A camera shot of a scenario's cut scene: what the shot switches on, what it aims at, what it says.
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/TypeIds.h"
#include "game/level/camera/CameraAccentConfig.h"
#include "game/level/loop/LevelTextNotificationService.h"

namespace hive {

class ScenarioObject;

/// A shot with the scene objects that it activates once the camera is there, the notice it shows while it
/// is held, and optionally a pickable type to aim at in place of the target.
struct CutSceneCameraAccentConfig : CameraAccentConfig {
    std::vector<hf::Ref<ScenarioObject>> ActivateScenarioObjectsWhenCameraInTarget;
    /// `Nothing` aims at `Target`; any other type aims at the level's first pickable of it.
    PickableItemTypeID IsTargetPickableItem = PickableItemTypeID::Nothing;
    LevelTextNotificationService::NotificationData Description;

    void Describe(hf::Fields& fields);
};

}  // namespace hive
