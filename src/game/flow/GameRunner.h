#pragma once
// Starts the game from the first scene: brings up the application-wide container unless it exists.
#include "engine/assets/AssetStore.h"
#include "game/flow/ProjectContext.h"

namespace hive {

/// Lives for its scene's first moment only: it destroys itself once it has run.
class GameRunner : public hf::Component {
public:
    static constexpr int TargetFrameRate = 60;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;

private:
    hf::TemplateRef<ProjectContext> _defaultSceneContext;
};

}  // namespace hive
