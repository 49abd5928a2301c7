#pragma once
// The base of all behaviour that lives on scene objects.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Routine.h"

namespace hf {

class SceneObject;
class Fields;
class Runtime;
class Collider;
struct Collision;
struct PointerEvent;
struct Time;
class Component;

/// Which per-frame hooks a component type overrides; only those put it on the hook's list.
struct ComponentHooks {
    bool physicsStep = false;
    bool frame = false;
    bool lateFrame = false;
    bool application = false;
    /// Any of the trigger and collision hooks: contacts are told only to components that have one.
    bool contact = false;
    /// Pointer hooks, so that the interface sends each event to the nearest object that handles it.
    bool pointerDown = false, pointerUp = false, pointerEnter = false, pointerExit = false;
    bool pointerClick = false, drag = false;
};

/// What the runtime knows of one component type: its name, how to make one and which hooks it has.
struct ComponentType {
    std::string name;
    std::type_index type;
    Component* (*create)();
    ComponentHooks hooks;
    /// How a component of exactly this type is seen as each class that was asked for, by that class's
    /// slot: the distance to that base, `NotA`, or `Unknown` while nobody has asked. Every component is
    /// made as the type of its record, so the answer of one cast holds for all of them.
    mutable std::vector<std::ptrdiff_t> casts;
    static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t Unknown = PTRDIFF_MAX;
};

/// Behaviour on a scene object. Override the hooks you need (publicly), and describe your fields once in
/// `Describe`: the one description serves loading, copying, checking, binding and injection.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& Object() const { return *_object; }
    Runtime& GetRuntime() const;
    const Time& GetTime() const;
    const ComponentType& Type() const { return *_type; }
    const std::string& TypeName() const { return _type->name; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    /// Removes this component alone at the end of the frame; its callbacks stop at once.
    void Destroy();
    /// False until the injected `Constructor` has run, when the component has one.
    bool IsInjected() const { return !_awaitingInjection; }

    /// Runs the routine at once up to its first wait. Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

    /// The description of the component's fields, actions and injected method.
    virtual void Describe(Fields& fields);

    // Lifecycle hooks.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Contact hooks, raised by the physics module.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Pointer hooks, raised by the interface toolkit.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Application hooks, for active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Something of the object that `SceneObject::ReportChange` lists has changed; only for components
    /// that asked with `WatchObject`, destroyed or not, and also during the change's own hooks.
    virtual void OnObjectChanged() {}

protected:
    /// Asks for `OnObjectChanged` from now on, for as long as the component lives.
    void WatchObject();
    /// Reports a change of this component's settings to the object's watchers.
    void ReportObjectChange() const;
    /// Sets one of this component's settings and reports the change.
    template <class T, class V>
    void SetReported(T& field, V&& value) {
        field = std::forward<V>(value);
        ReportObjectChange();
    }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class RoutineScheduler;
    friend struct ComponentAccess;
    friend struct SceneObjectAccess;

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnabled ran and OnDisabled has not
    bool _destroyed = false;
    bool _awaitingInjection = false;
    bool _watchesObject = false;
    int _listIndex[4] = {-1, -1, -1, -1};  // position in the runtime's hook lists
    int _startIndex = -1;                  // position in the runtime's start queue
    std::vector<std::weak_ptr<detail::RoutineState>> _routines;
};

/// Engine-internal access to a component's private state.
struct ComponentAccess {
    static std::vector<std::weak_ptr<detail::RoutineState>>& Routines(Component& c) { return c._routines; }
    static void SetAwaitingInjection(Component& c, bool awaiting) { c._awaitingInjection = awaiting; }
    static void Create(Component& c);
    static void FinishInjection(Component& c);
};

template <class T>
constexpr ComponentHooks HooksOf() {
    ComponentHooks h;
    h.physicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
    h.frame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
    h.lateFrame = !std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>;
    h.application = !std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)> ||
                    !std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>;
    h.contact = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> ||
                !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;
    using PointerHook = void (Component::*)(const PointerEvent&);
    h.pointerDown = !std::is_same_v<decltype(&T::OnPointerDown), PointerHook>;
    h.pointerUp = !std::is_same_v<decltype(&T::OnPointerUp), PointerHook>;
    h.pointerEnter = !std::is_same_v<decltype(&T::OnPointerEnter), PointerHook>;
    h.pointerExit = !std::is_same_v<decltype(&T::OnPointerExit), PointerHook>;
    h.pointerClick = !std::is_same_v<decltype(&T::OnPointerClick), PointerHook>;
    h.drag = !std::is_same_v<decltype(&T::OnBeginDrag), PointerHook> ||
             !std::is_same_v<decltype(&T::OnDrag), PointerHook> ||
             !std::is_same_v<decltype(&T::OnEndDrag), PointerHook>;
    return h;
}

namespace detail {
/// A new slot in the cast tables of the type records.
size_t NextCastSlot();
template <class T>
size_t CastSlot() {
    static const size_t slot = NextCastSlot();
    return slot;
}
}  // namespace detail

/// `dynamic_cast<T*>(component)`, remembered in the component's type record: finding components by
/// class runs every frame for every object.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        const size_t slot = detail::CastSlot<std::remove_cv_t<T>>();
        auto& casts = component->Type().casts;
        char* at = reinterpret_cast<char*>(component);
        if (slot < casts.size() && casts[slot] != ComponentType::Unknown)
            return casts[slot] == ComponentType::NotA ? nullptr : reinterpret_cast<T*>(at + casts[slot]);
        T* cast = dynamic_cast<T*>(component);
        if (slot >= casts.size()) casts.resize(slot + 1, ComponentType::Unknown);
        casts[slot] = cast ? reinterpret_cast<char*>(cast) - at : ComponentType::NotA;
        return cast;
    }
}

/// The type record of `T`, made once per process; its name is the class name without namespaces.
template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentType type{
        TypeNameOf<T>(), typeid(T),
        []() -> Component* {
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
                return nullptr;
            } else {
                return new T();
            }
        },
        HooksOf<T>()};
    return type;
}

}  // namespace hf
