#pragma once
// Replaces the running scene by another one over several frames and reports the progress.
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "game/flow/CoroutineRunner.h"

namespace hf {
class Runtime;
}

namespace hive {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    /// Reports from 0.1 to 0.9 while loading, then 1.
    hf::Signal<float> LoadingProgressChanged;
    /// Starts loading and returns at once; `onLevelLoad` runs one frame after the new scene is active.
    virtual void Load(const std::string& name, std::function<void()> onLevelLoad) = 0;
};

class SceneLoader : public ISceneLoader {
public:
    SceneLoader(ICoroutineRunner& runner, hf::Runtime& runtime) : _runner(runner), _runtime(runtime) {}
    void Load(const std::string& name, std::function<void()> onLevelLoad) override;

private:
    hf::Routine LoadLevel(std::string name, std::function<void()> onLevelLoad);
    ICoroutineRunner& _runner;
    hf::Runtime& _runtime;
};

}  // namespace hive
