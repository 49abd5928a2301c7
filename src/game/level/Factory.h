#pragma once
// The base of the object factories: templates by resource path or given, injected and placed.
#include <string>

#include "engine/core/Math.h"

namespace hf {
class AssetStore;
class IResolver;
class SceneObject;
}  // namespace hf

namespace hive {

/// Makes objects from templates through the container, so that every `Constructor` of the copy runs, and
/// puts them into the scene that is active so that they unload with it.
class Factory {
public:
    Factory(hf::AssetStore& assets, hf::IResolver& resolver) : _assets(assets), _instantiator(resolver) {}
    virtual ~Factory() = default;

    /// Moves `object` into the active scene and returns it. An object whose root already stands in the
    /// active scene stays where it is; one under a parent of another scene leaves that parent, keeping its
    /// world pose.
    static hf::SceneObject& MoveToCurrentScene(hf::SceneObject& object);

protected:
    hf::SceneObject& Instantiate(const std::string& resourcePath);
    hf::SceneObject& Instantiate(const std::string& resourcePath, hf::SceneObject& parent);
    hf::SceneObject& Instantiate(const std::string& resourcePath, hf::Vec3 position, hf::Quat rotation,
                                 hf::SceneObject& parent);
    hf::SceneObject& Instantiate(const hf::SceneObject& prefab);
    /// Under `parent` and not moved: the parent decides the scene.
    hf::SceneObject& Instantiate(const hf::SceneObject& prefab, hf::SceneObject& parent);

    hf::AssetStore& Assets() const { return _assets; }

private:
    hf::AssetStore& _assets;
    hf::IResolver& _instantiator;
};

}  // namespace hive
