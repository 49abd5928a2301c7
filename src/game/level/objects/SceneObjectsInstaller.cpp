/*
 * Gathers a scene's scenario objects into a described list and, at creation, copies the live
 * entries to _bound. Collect fills the list that InstallBindings reads, so it has to run
 * beforehand; a later Collect leaves _bound unchanged.
 */
#include "game/level/objects/SceneObjectsInstaller.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/level/objects/ScenarioObject.h"

namespace hive {

void SceneObjectsContainer::Describe(hf::Fields& fields) {
    fields.Optional("ScenarioObjects", ScenarioObjects);
}

void SceneObjectsInstaller::Describe(hf::Fields& fields) {
    fields.Optional("_sceneObjectsContainer", _sceneObjectsContainer);
    fields.Action("Collect", this, &SceneObjectsInstaller::Collect);
}

void SceneObjectsInstaller::InstallBindings() {
    if (_isInitialized) return;
    _isInitialized = true;
    // References that resolve to nothing are dropped here.
    for (const auto& ref : _sceneObjectsContainer.ScenarioObjects)
        if (ref.TryGet()) _bound.push_back(ref);
}

void SceneObjectsInstaller::Collect() {
    // Climbs to the topmost parent, so the installer may sit anywhere in the hierarchy.
    hf::SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent();
    _sceneObjectsContainer.ScenarioObjects.clear();
    for (auto* object : root->GetComponentsInChildren<ScenarioObject>(true))
        _sceneObjectsContainer.ScenarioObjects.emplace_back(*object);
}

}  // namespace hive
