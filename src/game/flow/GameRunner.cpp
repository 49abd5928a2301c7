/*
 * Sets the frame rate, creates the application-wide context if needed, then removes itself.
 */
#include "game/flow/GameRunner.h"

#include "engine/assets/Instantiate.h"
#include "engine/scene/Runtime.h"
#include "game/flow/GameHost.h"

namespace hive {

void GameRunner::Describe(hf::Fields& fields) {
    fields.Required("_defaultSceneContext", _defaultSceneContext);
}

void GameRunner::OnCreated() {
    GetRuntime().GetTime().targetFrameRate = TargetFrameRate;
    // When the scene is loaded again the container already exists, so no second context is made.
    if (!GetRuntime().Module<GameHost>().AppContainer()) hf::Instantiate(_defaultSceneContext.Object());
    Object().Destroy();
}

}  // namespace hive
