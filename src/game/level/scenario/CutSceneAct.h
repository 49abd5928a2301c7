#pragma once
// The acts that take over the camera: a cut scene, the final scene with the shuttle, and the landing.
#include <vector>

#include "game/level/scenario/CutSceneCameraAccentConfig.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

class ExtractionShuttle;

/// A series of camera shots played while the game stands still.
class CutSceneAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;

    std::vector<CutSceneCameraAccentConfig> CameraAccentConfigs;
    TaskStartCondition StartCondition = TaskStartCondition::Nothing;
};

/// The level's last cut scene: lasers strike every enemy while the shuttle comes in.
class FinalAct : public CutSceneAct {
public:
    void Describe(hf::Fields& fields) override;
    /// The shuttle waits out of sight until the final scene calls it.
    void OnCreated() override;

    hf::Ref<ExtractionShuttle> Shuttle;
};

/// The player's landing in a capsule at the area's player spawn point.
class SpawnPlayerAct : public LevelScenarioAct {
public:
    void Describe(hf::Fields& fields) override;

    hive::CutSceneCameraAccentConfig CameraAccentConfig;
    /// Real seconds that the capsule hangs in the shot before it falls.
    float WaitForStart = 1.0f;
};

}  // namespace hive
