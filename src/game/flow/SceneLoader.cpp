/*
 * Runs each load as a coroutine that polls the operation once a frame and signals its progress.
 */
#include "game/flow/SceneLoader.h"

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

namespace hive {

void SceneLoader::Load(const std::string& name, std::function<void()> onLevelLoad) {
    _runner.StartCoroutine(LoadLevel(name, std::move(onLevelLoad)));
}

// Both parameters are taken by value, since the coroutine outlives the call to Load and references
// could dangle.
hf::Routine SceneLoader::LoadLevel(std::string name, std::function<void()> onLevelLoad) {
    co_await hf::NextFrame{};
    auto operation = _runtime.Scenes().LoadAsync(name);
    while (!operation->IsDone()) {
        // Half progress is reported as 0.5 * 0.9 + 0.1 = 0.55.
        if (LoadingProgressChanged.HandlerCount() > 0)
            LoadingProgressChanged(hf::Clamp01(operation->Progress() * 0.9f + 0.1f));
        co_await hf::NextFrame{};
    }
    LoadingProgressChanged(1.0f);
    co_await hf::NextFrame{};
    if (onLevelLoad) onLevelLoad();
}

}  // namespace hive
