/*
 * Loads the data of the three camera acts, each on top of its base class's fields, so a final act
 * also carries the shots and start condition of a cut scene.
 */
#include "game/level/scenario/CutSceneAct.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/level/objects/ExtractionShuttle.h"

namespace hive {

void CutSceneAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Optional("CameraAccentConfigs", CameraAccentConfigs);
    fields.Optional("StartCondition", StartCondition);
}

void FinalAct::Describe(hf::Fields& fields) {
    CutSceneAct::Describe(fields);
    fields.Optional("Shuttle", Shuttle);
}

void FinalAct::OnCreated() {
    // A level without a shuttle is accepted, and a shuttle that is already inactive is left alone.
    if (auto* shuttle = Shuttle.TryGet(); shuttle && shuttle->Object().ActiveSelf())
        shuttle->Object().SetActive(false);
}

void SpawnPlayerAct::Describe(hf::Fields& fields) {
    LevelScenarioAct::Describe(fields);
    fields.Optional("CameraAccentConfig", CameraAccentConfig);
    fields.Optional("WaitForStart", WaitForStart);
}

}  // namespace hive
