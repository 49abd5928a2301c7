#pragma once
// Copies of templates and live objects: references inside point at the copies, injected methods run,
// then every OnCreated (parents first, components in file order, active or not), then OnEnabled.
#include <memory>
#include <optional>
#include <vector>

#include "engine/inject/Resolver.h"
#include "engine/scene/Scene.h"

namespace hf {

struct InstantiateOptions {
    /// The new object's parent; null puts it at the root of `scene` (the active scene by default).
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    /// A world pose for the copy; without one it keeps the source's local values.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Calls every injected `Constructor` with services from here; without it, components that have one
    /// wait and get no frame hooks.
    IResolver* resolver = nullptr;
};

/// Copies `source` (a template or a live object) into the running world.
SceneObject& Instantiate(const SceneObject& source, const InstantiateOptions& options = {});

/// Copies the object of `component` and returns the copy's matching component.
template <class T>
T& Instantiate(const T& component, const InstantiateOptions& options = {});

/// A dormant copy: the same tree and field values with references remapped, and no hooks.
std::unique_ptr<SceneObject> CloneDormant(const SceneObject& source);

/// Brings dormant roots to life as one batch (a scene's roots share one batch so that references between
/// them hold). The roots must already stand in a scene or under a live parent.
void Awaken(const std::vector<SceneObject*>& roots, IResolver* resolver);

namespace detail {
/// The copy of `original` made by the last `Instantiate` on this thread.
Component* LastCopyOf(const Component& original);
}  // namespace detail

template <class T>
T& Instantiate(const T& component, const InstantiateOptions& options) {
    Instantiate(component.Object(), options);
    return *static_cast<T*>(detail::LastCopyOf(component));
}

}  // namespace hf
