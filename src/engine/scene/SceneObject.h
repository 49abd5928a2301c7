#pragma once
// Scene objects: a name, tag, layer, active flag, transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hf {

class Scene;
class Runtime;

/// An object in a scene, or dormant in a template. Children are owned by their parent, in sibling order.
class SceneObject : public Tracked {
public:
    SceneObject(Runtime& runtime, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Runtime& GetRuntime() const { return *_runtime; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// A version that grows whenever the layer of this object changes (colliders follow it).
    uint32_t LayerStamp() const { return _layerStamp; }

    // Activation.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Part of a template: never runs hooks.
    bool IsDormant() const { return _dormant; }
    /// `Destroy` was called on it or an ancestor; it is removed at the end of the frame.
    bool IsDestroyed() const { return _destroyed; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    Scene* GetScene() const;
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& Root();
    /// Moves under `parent` (null: to the root of the object's scene). Keeps the world pose when
    /// `worldPositionStays`, else the local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of child names ("Body/Gun"), or null.
    SceneObject* Find(std::string_view path) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    /// The names from the root, "Root/Body/Gun", for logs and errors.
    std::string Path() const;

    // Transform.
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat r);
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
    void LookAt(Vec3 worldTarget, Vec3 up = axis::Up);
    /// Asks ahead for the memory that a look at the flags and a write of the local transform touch, for
    /// walks that write many objects lying all over memory. Reads nothing.
    void PrefetchTransform() const {
        __builtin_prefetch(&_destroyed);
        __builtin_prefetch(&_localPosition);
        __builtin_prefetch(&_transformStamp);
    }
    /// Grows whenever this object's own position, rotation or scale is written.
    uint64_t LocalTransformStamp() const { return _transformStamp; }
    /// Grows whenever this object's world pose may have changed (its own or an ancestor's write).
    uint64_t TransformStamp() const {
        uint64_t stamp = _transformStamp;
        for (const SceneObject* o = _parent; o; o = o->_parent)
            if (o->_transformStamp > stamp) stamp = o->_transformStamp;
        return stamp;
    }
    /// Grows whenever this object or an ancestor moves to another parent, gains a component or has one
    /// destroyed: what a look-up up the tree found before may have changed.
    uint64_t HierarchyStamp() const {
        uint64_t stamp = _hierarchyStamp;
        for (const SceneObject* o = _parent; o; o = o->_parent)
            if (o->_hierarchyStamp > stamp) stamp = o->_hierarchyStamp;
        return stamp;
    }
    /// This object's own part of `HierarchyStamp`: the whole is the greatest of these up the parent chain,
    /// so a walk down the tree can carry it without climbing back up for each object.
    uint64_t OwnHierarchyStamp() const { return _hierarchyStamp; }

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto* c = new T(std::forward<A>(args)...);
        AttachComponent(std::unique_ptr<Component>(c), ComponentTypeOf<T>());
        return *c;
    }
    /// Adds a component made from its type record (loading, copying).
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    /// The first live `T` that `match` accepts, or null; gathers nothing.
    template <class T, class Match>
    T* FindComponent(Match&& match) const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get()); t && match(*t)) return t;
        return nullptr;
    }
    /// Calls `f` on each live `T` in order, gathering nothing; `f` must not add or remove components.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get())) f(*t);
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first from this object; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy && !_dormant) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Stops the object's callbacks at once; the runtime removes it at the end of the frame.
    void Destroy();

    /// Tells the components that watch this object (`Component::WatchObject`) that something of it that
    /// they read has changed. Writes of the local position, activation, destruction and changes of parent,
    /// sibling order, components and their enabled flags report themselves; rotation and scale writes do
    /// not, since much turns to face the camera every frame.
    void ReportChange() {
        if (_watched) NotifyWatchers();
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend struct ComponentAccess;
    friend struct SceneObjectAccess;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy && !_dormant) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> c, const ComponentType& type);
    void MarkTransformDirty();
    void MarkWorldDirtyBelow();
    void MarkHierarchyChanged();
    void NotifyWatchers();
    void UpdateActiveInHierarchy(bool parentActive);
    std::unique_ptr<SceneObject> DetachFromParent();

    Runtime* _runtime;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    uint32_t _layerStamp = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dormant = false;
    bool _destroyed = false;
    // Scratch of the destroy batch: queued in it, and its place among the batch's roots (-1 elsewhere).
    bool _inDestroyBatch = false;
    int _destroySlot = -1;
    Scene* _scene = nullptr;  // set on roots only
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    // What a transform write reads and writes lies together, ahead of the matrix that only readers use.
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable bool _worldDirty = true;
    // Some child's matrix may be clean: only then does marking this object dirty walk its children.
    mutable bool _cleanChild = false;
    // Some component asked to hear of changes; beside the flags that every transform write touches.
    bool _watched = false;
    // Stamps of this object's own changes; those seen from outside are the greatest along the parent chain,
    // so a write needs to touch no descendant.
    uint64_t _transformStamp = 0;
    uint64_t _hierarchyStamp = 0;
    mutable Mat4 _localToWorld{1};
};

}  // namespace hf
