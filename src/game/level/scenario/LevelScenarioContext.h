#pragma once
// The ordered acts of a level scene's scenario.
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/scenario/LevelScenarioAct.h"

namespace hive {

/// Placed once in each level scene; an act's index in the list is its task's id.
class LevelScenarioContext : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    const std::vector<hf::Ref<LevelScenarioAct>>& ScenarioActs() const { return _scenarioActs; }

private:
    std::vector<hf::Ref<LevelScenarioAct>> _scenarioActs;
};

}  // namespace hive
