#pragma once
// The heads-up display over a level whose scenario a test writes in code, played by the real task
// processor.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/scenario/LevelScenarioContext.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/hud/GameHud.h"

namespace hive::test {

class TaskHudTest : public HudTest {
protected:
    /// Appends an act of type `T` to the scenario, starting at once.
    template <class T>
    T& AddAct() {
        if (!_scenario) _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        auto& act = Rt().CreateObject("Act").AddComponent<T>();
        act.PreStartTime = 0;
        hf::Fields fields;
        _scenario->Describe(fields);
        static_cast<std::vector<hf::Ref<LevelScenarioAct>>*>(fields.Find("ScenarioActs")->value)
            ->emplace_back(act);
        _area.scenario = _scenario;
        return act;
    }
    EliminateAllEnemiesAct& AddKills(int count, int preStart = 0) {
        auto& act = AddAct<EliminateAllEnemiesAct>();
        act.NeedKillCount = count;
        act.PreStartTime = preStart;
        return act;
    }
    LevelTasksProcessor& Tasks() { return _tasksLoop->TasksProcessor(); }
    TargetPointsController& Points() { return _tasksLoop->TargetPointsController(); }
    void Kill() { _enemies.killed.Raise(Rt().CreateObject("Spider").AddComponent<Enemy>()); }
    /// A display made and started the way the level loop state does it, one frame on.
    GameHud& MakeHud() {
        auto& hud = *Make("Hud/GameHud").GetComponent<GameHud>();
        hud.Init();
        Step();
        return hud;
    }
    static std::string State(const hf::Animator& animator) { return animator.GetCurrentStateInfo(0).name; }

    LevelScenarioContext* _scenario = nullptr;
};

}  // namespace hive::test
