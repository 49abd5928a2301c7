#pragma once
// Private state of objects that building and copying trees reach into; included by those two alone.
#include "engine/scene/Runtime.h"

namespace hf {

/// The private state that copying reaches into.
struct SceneObjectAccess {
    static void SetDormant(SceneObject& o, bool dormant) { o._dormant = dormant; }
    static void SetActiveInHierarchy(SceneObject& o, bool active) { o._activeInHierarchy = active; }
    static std::vector<std::unique_ptr<SceneObject>>& Children(SceneObject& o) { return o._children; }
    static void SetParentRaw(SceneObject& child, SceneObject* parent) { child._parent = parent; }
    static void CopyProperties(const SceneObject& from, SceneObject& to) {
        to._tag = from._tag;
        to._layer = from._layer;
        to._activeSelf = from._activeSelf;
        to._localPosition = from._localPosition;
        to._localRotation = from._localRotation;
        to._localScale = from._localScale;
        to._worldDirty = true;
    }
    static void AttachDormant(SceneObject& o, std::unique_ptr<Component> c, const ComponentType& type,
                              bool enabled) {
        c->_enabled = enabled;
        bool dormant = o._dormant;
        o._dormant = true;  // attached without coming alive
        o.AttachComponent(std::move(c), type);
        o._dormant = dormant;
    }
    static void AddRoot(Scene& scene, std::unique_ptr<SceneObject> root) { scene.AddRoot(std::move(root)); }
    static bool Created(const Component& c) { return c._created; }
    static void MarkCreated(Component& c) { c._created = true; }
    static bool EnabledCalled(const Component& c) { return c._enabledCalled; }
    static void Register(Component& c) { c.GetRuntime().Register(c); }
};

}  // namespace hf
