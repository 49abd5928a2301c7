#pragma once
// The registration of a level scene's scenario objects.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hive {

class ScenarioObject;

/// The scenario objects of one scene, gathered by `Collect`.
struct SceneObjectsContainer {
    std::vector<hf::Ref<ScenarioObject>> ScenarioObjects;
    void Describe(hf::Fields& fields);
};

/// Registers the scene's scenario objects once, when the scene is made.
class SceneObjectsInstaller : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override { InstallBindings(); }

    void InstallBindings();
    /// Lists every scenario object of the installer's scene; the scene's author runs it once.
    void Collect();

    /// The objects registered by `InstallBindings`.
    const std::vector<hf::Ref<ScenarioObject>>& Bound() const { return _bound; }
    const SceneObjectsContainer& Container() const { return _sceneObjectsContainer; }

private:
    SceneObjectsContainer _sceneObjectsContainer;
    bool _isInitialized = false;
    std::vector<hf::Ref<ScenarioObject>> _bound;
};

}  // namespace hive
