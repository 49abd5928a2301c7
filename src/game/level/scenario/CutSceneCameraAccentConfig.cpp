/*
 * Loads a cut scene shot: the fields of the plain camera shot come first, then the objects to
 * activate, the pickable type and the notice.
 */
#include "game/level/scenario/CutSceneCameraAccentConfig.h"

#include "engine/assets/Fields.h"
#include "game/level/objects/ScenarioObject.h"

namespace hive {

void CutSceneCameraAccentConfig::Describe(hf::Fields& fields) {
    CameraAccentConfig::Describe(fields);
    fields.Optional("ActivateScenarioObjectsWhenCameraInTarget", ActivateScenarioObjectsWhenCameraInTarget);
    fields.Optional("IsTargetPickableItem", IsTargetPickableItem);
    fields.Optional("Description", Description);
}

}  // namespace hive
