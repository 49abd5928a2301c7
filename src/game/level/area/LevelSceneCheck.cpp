#include "game/level/area/LevelSceneCheck.h"

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

namespace {

template <class Problem>
void CheckHiveAct(const DestroyEnemyHiveLevelAct& act, Problem& problem) {
    const std::string name = "hive act \"" + act.Object().Name() + "\"";
    // The hive's spawns pick one record at random; with none they would fail every second.
    if (act.SpawnConfig.SpawnConfigs.empty()) problem(name + " has no spawn records");
    const EnemyHive* hive = act.EnemyHive.TryGet();
    if (!hive) {
        problem(name + " names no hive");
        return;
    }
    if (!hive->PickableRewards().empty() && hive->ItemThrowTargets().empty())
        problem(name + ": hive \"" + hive->Object().Name() + "\" throws rewards but has no landing targets");
}

void CheckInstaller(const std::string& path, const AreaContextInstaller& installer,
                    std::vector<std::string>& problems) {
    auto problem = [&](const std::string& text) { problems.push_back(path + ": " + text); };
    if (auto* scenario = installer.LevelScenario.TryGet()) {
        const auto& acts = scenario->ScenarioActs();
        if (acts.empty()) problem("the scenario has no acts");
        for (size_t i = 0; i < acts.size(); ++i) {
            auto* act = acts[i].TryGet();
            if (!act)
                problem("act " + std::to_string(i) + " of the scenario is empty");
            else if (!LevelTasksProcessor::IsTaskAct(*act))
                problem("act " + std::to_string(i) + " (" + act->TypeName() + ") makes no task");
            else if (auto* hiveAct = dynamic_cast<const DestroyEnemyHiveLevelAct*>(act))
                CheckHiveAct(*hiveAct, problem);
        }
    }
    if (auto* container = installer.SpawnPointsContainer.TryGet()) {
        if (!container->GetPlayerSpawnPoint()) problem("No player spawn point");
        const auto& points = container->SpawnPoints();
        if (points.empty()) problem("No spawn points");
        for (size_t i = 0; i < points.size(); ++i)
            if (!points[i].TryGet()) problem("spawn point " + std::to_string(i) + " is empty");
    }
}

}  // namespace

void AddLevelSceneCheck(hf::AssetStore& store) {
    store.AddCheck([&store](const std::string& resourcePath, std::vector<std::string>& problems) {
        const std::string prefix = "Scenes/";
        if (resourcePath.rfind(prefix, 0) != 0) return;
        const hf::SceneObject& holder = store.SceneTemplate(resourcePath.substr(prefix.size()));
        for (auto* installer : holder.GetComponentsInChildren<AreaContextInstaller>(true))
            CheckInstaller(resourcePath, *installer, problems);
    });
}

}  // namespace hive
