/*
 * Examines level scenes in the asset store and reports faults in their setup as text.
 * `AddLevelSceneCheck` registers a callback that finds the area installers of a scene template and
 * passes each to `CheckInstaller`, which looks at the scenario and the spawn points. The acts are
 * examined one by one and then against the levels that use the scene, because the wave presets
 * belong to the levels. Problems are collected and not thrown, so checking goes on after one is
 * found.
 */
#include "game/level/area/LevelSceneCheck.h"

#include <functional>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "game/data/LevelStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/objects/ExtractionShuttle.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

namespace {

/// "act 3 (Extraction)".
std::string ActName(size_t index, const LevelScenarioAct& act) {
    return "act " + std::to_string(index) + " (" + act.Object().Name() + ")";
}

// Compares by identity, not by content. An empty reference yields null and so never matches.
bool Lists(const std::vector<hf::Ref<ScenarioObject>>& objects, const ScenarioObject& object) {
    return std::any_of(objects.begin(), objects.end(),
                       [&](const auto& ref) { return ref.TryGet() == &object; });
}

/// Whether starting the act, finishing it or reaching one of its shots activates the object.
bool ActivatesEarly(const LevelScenarioAct& act, const ScenarioObject& object) {
    if (Lists(act.ObjectsToActivateOnStart, object) || Lists(act.ObjectsToActivateOnComplete, object))
        return true;
    if (auto* cutScene = dynamic_cast<const CutSceneAct*>(&act))
        for (const auto& shot : cutScene->CameraAccentConfigs)
            if (Lists(shot.ActivateScenarioObjectsWhenCameraInTarget, object)) return true;
    // A landing act has a single shot, so its one list decides the answer.
    if (auto* landing = dynamic_cast<const SpawnPlayerAct*>(&act))
        return Lists(landing->CameraAccentConfig.ActivateScenarioObjectsWhenCameraInTarget, object);
    return false;
}

/// The waves of every level that plays in this scene; none when the levels are not in the store.
std::vector<const LevelStaticData*> LevelsOfScene(hf::AssetStore& store, const std::string& sceneName) {
    std::vector<const LevelStaticData*> levels;
    // An empty result leaves the wave checks nothing to compare with, so they report no problem.
    if (!store.Exists(StaticDataService::LevelsListPath, ".json")) return levels;
    auto list = store.Load<LevelListStaticData>(StaticDataService::LevelsListPath);
    // Several levels may share one scene; each is returned and later has to have the waves by
    // itself. Empty entries of the list are skipped.
    for (const auto& level : list->LevelsList)
        if (level && level->SceneName == sceneName) levels.push_back(level.Get());
    return levels;
}

/// The scenario's own faults: cut scenes that could never end, waves the level lacks, a shuttle called
/// before its final scene has handed it the sound, and finish events of no kind.
void CheckActs(const std::vector<hf::Ref<LevelScenarioAct>>& acts,
               const std::vector<const LevelStaticData*>& levels,
               const std::function<void(const std::string&)>& problem) {
    // Reports once per level that lacks the wave: if two levels use the scene and one has no such
    // preset, there is one problem, naming that level.
    auto checkWave = [&](size_t i, const LevelScenarioAct& act, WaveTypeID wave, const char* why) {
        for (const LevelStaticData* level : levels) {
            const auto& presets = level->EnemiesConfiguration.EnemyWavePresets;
            bool has = std::any_of(presets.begin(), presets.end(),
                                   [&](const auto& p) { return p.WaveTypeID == wave; });
            if (!has)
                problem(ActName(i, act) + " " + why + " the wave " + hf::EnumName(wave) + ", which level \"" +
                        level->LevelName + "\" lacks");
        }
    };
    for (size_t i = 0; i < acts.size(); ++i) {
        const LevelScenarioAct* act = acts[i].TryGet();
        // `CheckInstaller` has already reported empty acts.
        if (!act) continue;
        // `Disabled` means that the act names no wave of its own.
        if (act->EnemySpawnerWavePresetTypeID != WaveTypeID::Disabled)
            checkWave(i, *act, act->EnemySpawnerWavePresetTypeID, "starts");
        // This kind of act needs the default wave whatever its own preset is, so one act can be
        // reported for two different waves.
        if (dynamic_cast<const EliminateAllEnemiesAct*>(act))
            checkWave(i, *act, WaveTypeID::Default, "re-arms");
        // One event type is accepted; each other entry gives a problem of its own.
        for (FinishTaskEventTypeID event : act->FinishTaskEvents)
            if (event != FinishTaskEventTypeID::CollectAllExperience)
                problem(ActName(i, *act) + " finishes with the event " + hf::EnumName(event) +
                        ", which does nothing");
        auto* cutScene = dynamic_cast<const CutSceneAct*>(act);
        // Everything below concerns cut scenes; the shuttle check is reached only by a final act
        // that is a cut scene too.
        if (!cutScene) continue;
        // The empty case has to be tested first, since `front()` on an empty vector is undefined.
        // Only the opening shot needs a move time above 0; later shots are not examined.
        if (cutScene->CameraAccentConfigs.empty())
            problem(ActName(i, *act) + " is a cut scene without shots, which never ends");
        else if (cutScene->CameraAccentConfigs.front().MoveToTargetTime <= 0)
            problem(ActName(i, *act) + " opens on a shot without a move time, so the cut scene never ends");
        auto* finalAct = dynamic_cast<const FinalAct*>(act);
        const ExtractionShuttle* shuttle = finalAct ? finalAct->Shuttle.TryGet() : nullptr;
        if (!shuttle) continue;
        // Of the final act's own lists only the start list is tested; activating the shuttle from
        // its shots or at its completion is not reported.
        if (Lists(act->ObjectsToActivateOnStart, *shuttle))
            problem(ActName(i, *act) + " calls its shuttle as it starts, before the shuttle has its sound");
        // Looks at the acts listed ahead of the final one: for a final act at index 3 these are 0,
        // 1 and 2. Each that activates the shuttle gets its own message, which begins with that
        // earlier act.
        for (size_t j = 0; j < i; ++j)
            if (const LevelScenarioAct* earlier = acts[j].TryGet();
                earlier && ActivatesEarly(*earlier, *shuttle))
                problem(ActName(j, *earlier) + " calls the shuttle of " + ActName(i, *act) +
                        " before the final scene");
    }
}

template <class Problem>
void CheckHiveAct(const DestroyEnemyHiveLevelAct& act, Problem& problem) {
    const std::string name = "hive act \"" + act.Object().Name() + "\"";
    // The hive's spawns pick one record at random; with none they would fail every second.
    if (act.SpawnConfig.SpawnConfigs.empty()) problem(name + " has no spawn records");
    const EnemyHive* hive = act.EnemyHive.TryGet();
    if (!hive) {
        problem(name + " names no hive");
        // The reward check below reads the hive, so it cannot go on without one. The spawn records
        // belong to the act and were tested before this.
        return;
    }
    // Landing targets are needed only when there are rewards to throw; a hive with neither passes.
    if (!hive->PickableRewards().empty() && hive->ItemThrowTargets().empty())
        problem(name + ": hive \"" + hive->Object().Name() + "\" throws rewards but has no landing targets");
}

void CheckInstaller(hf::AssetStore& store, const std::string& path, const AreaContextInstaller& installer,
                    std::vector<std::string>& problems) {
    // Puts the resource path before each text, as in "Scenes/Example: No spawn points", so
    // problems of different scenes can be told apart.
    auto problem = [&](const std::string& text) { problems.push_back(path + ": " + text); };
    // An unset scenario adds no problem here; the installer's `Describe` declares the field as
    // required.
    if (auto* scenario = installer.LevelScenario.TryGet()) {
        const auto& acts = scenario->ScenarioActs();
        if (acts.empty()) problem("the scenario has no acts");
        for (size_t i = 0; i < acts.size(); ++i) {
            // The branches exclude each other: an act that makes no task is not examined as a hive
            // act as well.
            auto* act = acts[i].TryGet();
            if (!act)
                problem("act " + std::to_string(i) + " of the scenario is empty");
            else if (!LevelTasksProcessor::IsTaskAct(*act))
                problem("act " + std::to_string(i) + " (" + act->TypeName() + ") makes no task");
            else if (auto* hiveAct = dynamic_cast<const DestroyEnemyHiveLevelAct*>(act))
                CheckHiveAct(*hiveAct, problem);
        }
        const std::string prefix = "Scenes/";
        // Cuts off the 7 characters of the prefix, so "Scenes/Example" is looked up as "Example"
        // among the levels' scene names. The callback below has already made sure that the path
        // starts with it.
        CheckActs(acts, LevelsOfScene(store, path.substr(prefix.size())), problem);
    }
    if (auto* container = installer.SpawnPointsContainer.TryGet()) {
        // The player's spawn point is read separately from the list of spawn points, so either can
        // be reported without the other.
        if (!container->GetPlayerSpawnPoint()) problem("No player spawn point");
        const auto& points = container->SpawnPoints();
        if (points.empty()) problem("No spawn points");
        for (size_t i = 0; i < points.size(); ++i)
            if (!points[i].TryGet()) problem("spawn point " + std::to_string(i) + " is empty");
    }
}

}  // namespace

void AddLevelSceneCheck(hf::AssetStore& store) {
    // The callback holds the store by reference, so the store must outlive every run of it.
    store.AddCheck([&store](const std::string& resourcePath, std::vector<std::string>& problems) {
        const std::string prefix = "Scenes/";
        // Searching backward from position 0 can match only at the start, which makes this a
        // prefix test; other resources are left alone.
        if (resourcePath.rfind(prefix, 0) != 0) return;
        const hf::SceneObject& holder = store.SceneTemplate(resourcePath.substr(prefix.size()));
        // A scene with several installers has each one checked, and their problems carry the same
        // path.
        for (auto* installer : holder.GetComponentsInChildren<AreaContextInstaller>(true))
            CheckInstaller(store, resourcePath, *installer, problems);
    });
}

}  // namespace hive
