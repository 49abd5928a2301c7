/*
 * Funnels each overload into `hf::Instantiate` with the container as resolver, so that copies get
 * their dependencies. The overloads differ in whether a parent or a pose is given and in who moves
 * the copy into the active scene.
 */
#include "game/level/Factory.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Runtime.h"

namespace hive {

hf::SceneObject& Factory::MoveToCurrentScene(hf::SceneObject& object) {
    hf::SceneManager& scenes = object.GetRuntime().Scenes();
    if (object.GetScene() != &scenes.Active()) scenes.MoveToActive(object);
    return object;
}

hf::SceneObject& Factory::Instantiate(const std::string& resourcePath) {
    // No move is needed here, because the prefab overload it calls already does it.
    return Instantiate(_assets.LoadTemplate(resourcePath));
}

hf::SceneObject& Factory::Instantiate(const std::string& resourcePath, hf::SceneObject& parent) {
    // The prefab overload with a parent leaves the copy in the parent's scene, so the move has to
    // be made here.
    return MoveToCurrentScene(Instantiate(_assets.LoadTemplate(resourcePath), parent));
}

hf::SceneObject& Factory::Instantiate(const std::string& resourcePath, hf::Vec3 position, hf::Quat rotation,
                                      hf::SceneObject& parent) {
    hf::InstantiateOptions options;
    options.parent = &parent;
    options.position = position;
    options.rotation = rotation;
    options.resolver = &_instantiator;
    return MoveToCurrentScene(hf::Instantiate(_assets.LoadTemplate(resourcePath), options));
}

hf::SceneObject& Factory::Instantiate(const hf::SceneObject& prefab) {
    hf::InstantiateOptions options;
    options.resolver = &_instantiator;
    return MoveToCurrentScene(hf::Instantiate(prefab, options));
}

hf::SceneObject& Factory::Instantiate(const hf::SceneObject& prefab, hf::SceneObject& parent) {
    hf::InstantiateOptions options;
    options.parent = &parent;
    options.resolver = &_instantiator;
    return hf::Instantiate(prefab, options);
}

}  // namespace hive
