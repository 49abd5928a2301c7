/*
 * Implements the object tree: ownership, activation, transforms and the attaching of components.
 * An object in a tree is held by its parent's child list, or by its scene if it is a root, so a
 * move hands that unique pointer from one list to another. World matrices are worked out when read
 * and then cached: a transform write pushes dirty flags down, while its stamp stays on the written
 * object and readers climb the parents for the greatest one. Activation also travels downwards,
 * registering components with the runtime or taking them off it on the way.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <typeindex>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace hf {

namespace {
/// One sequence for both stamps: a value taken later is always greater, whichever object took it.
uint64_t NextStamp() {
    // Counting starts at 1, so 0 is never a real stamp. The shared sequence matters on a move: an
    // object that leaves a parent stamped 9 for one stamped 3 takes 10 itself, so the greatest
    // stamp up its chain still grows.
    static uint64_t stamp = 0;
    return ++stamp;
}
}  // namespace

SceneObject::SceneObject(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {
    _transformStamp = NextStamp();
    _hierarchyStamp = _transformStamp;
    ++_runtime->_liveObjects;
}

SceneObject::~SceneObject() {
    // Children and components go first, so that none outlives its object.
    _children.clear();
    // Left to the implicit member destruction, components would go before the children, since they
    // are declared later, and both only after the live count had dropped.
    _components.clear();
    --_runtime->_liveObjects;
}

void SceneObject::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    ++_layerStamp;
}

// Only roots carry `_scene`, so the climb to the top is needed. The result is null when that top
// object belongs to no scene.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

// --- activation ----------------------------------------------------------------------------------------

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ReportChange();
    // A root counts as having an active parent. Activating a child below an inactive parent
    // changes only `_activeSelf`; its state in the hierarchy stays false and the update stops at
    // once.
    bool parentActive = _parent ? _parent->_activeInHierarchy : true;
    UpdateActiveInHierarchy(parentActive);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) {
        // Nothing changes below an object whose state stays.
        return;
    }
    // Stored before any hook can run, so hooks that ask this object see the new state.
    _activeInHierarchy = now;
    // Dormant and destroyed objects skip the hooks, yet their flags and those of their children
    // are still kept up to date.
    if (!_dormant && !_destroyed) {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (!c->_created || c->_destroyed) continue;
            // `_enabledCalled` keeps a component from being registered twice when a hook or an
            // earlier step has already enabled it.
            if (now && c->_enabled && !c->_enabledCalled) {
                _runtime->Register(*c);
            } else if (!now) {
                // Routines stop even for a component that is not enabled; only the unregistering
                // depends on `_enabledCalled`.
                c->StopAllRoutines();
                if (c->_enabledCalled) _runtime->Unregister(*c);
            }
        }
    }
    // Index loop: hooks above may add or reparent children.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy(now);
}

// --- hierarchy -----------------------------------------------------------------------------------------

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    // Hands ownership to the caller, who must keep the pointer or the object dies. The pointer is
    // moved out first, so the erase removes an empty slot and destroys nothing. Null means that
    // the object had neither parent nor scene.
    if (_parent) {
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        list.erase(it);
        _parent = nullptr;
        return self;
    }
    if (_scene) return _scene->RemoveRoot(*this);
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent && (parent || _scene)) return;
    // `IsDescendantOf` does not count the object itself, hence the separate test. A cycle would
    // make every climb up the parents endless and leave the branch owning itself.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw InvalidOperationError("cannot parent " + _name + " under its own descendant");
    // The world pose and the scene are both found through the parent chain, so they must be read
    // before the detach cuts it.
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    Scene* scene = GetScene();
    // The watchers look from where the object was; `MarkHierarchyChanged` tells them again from where it
    // goes.
    ReportChange();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) throw InvalidOperationError("object " + _name + " has no owner to move from");
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        // An object whose old tree belonged to no scene becomes a root of the active one.
        if (!scene) scene = &_runtime->Scenes().Active();
        scene->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        Quat parentRot = _parent ? _parent->Rotation() : Quat(1, 0, 0, 0);
        _localRotation = glm::normalize(glm::inverse(parentRot) * worldRot);
        // Undoes the parent's whole matrix, scale included: under an unrotated parent at x = 10
        // with scale 2, a world x of 14 becomes a local x of 2.
        _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
        Vec3 parentScale = _parent ? _parent->LossyScale() : Vec3(1);
        // Divides axis by axis: world scale 3 under parent scale 2 gives 1.5. An axis on which the
        // parent's scale is 0 gets 0 instead of a division by zero.
        _localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    }
    // Needed even when the local values stay, because the cached matrix was built on the old
    // parent. Activation comes last, so its hooks find the new parent and pose in place.
    MarkTransformDirty();
    MarkHierarchyChanged();
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
    // The final `_children` only gives the reference something to bind to; the next line returns
    // before it is searched.
    const auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    if (!_parent && !_scene) return 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // Clamped after the removal, so `index` is the final place: moving A to 2 in A B C D leaves B
    // C D, then gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    ReportChange();
}

void SceneObject::SetAsLastSibling() {
    // Far beyond any list, so the clamp turns it into the last place.
    SetSiblingIndex(1 << 30);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Walks one path part at a time, and an empty path gives the object itself. Of siblings with the
// same name only the first is followed, without going back to try the others. Inactive objects are
// found too.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Makes "/Body//Gun" and "./Body/Gun" equal to "Body/Gun".
        if (part.empty() || part == ".") continue;
        // Climbing can lead out of this object's own subtree; going above the root gives null.
        if (part == "..") {
            current = current->_parent;
            if (!current) return nullptr;
            continue;
        }
        const SceneObject* next = nullptr;
        for (auto& c : current->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

std::string SceneObject::Path() const {
    std::string path = _name;
    for (const SceneObject* o = _parent; o; o = o->_parent) path = o->_name + "/" + path;
    return path;
}

// --- transform -----------------------------------------------------------------------------------------

void SceneObject::MarkTransformDirty() {
    // Taken even if the matrix is already dirty, since stamp readers must notice each write.
    _transformStamp = NextStamp();
    MarkWorldDirtyBelow();
}

void SceneObject::MarkWorldDirtyBelow() {
    // A matrix is only made clean after its parent's, so below a dirty object everything is dirty already.
    if (_worldDirty) return;
    _worldDirty = true;
    // With no clean matrix among the children the walk ends here, so repeated writes between reads
    // cost no descent.
    if (!_cleanChild) return;
    _cleanChild = false;
    for (auto& c : _children) c->MarkWorldDirtyBelow();
}

void SceneObject::MarkHierarchyChanged() {
    _hierarchyStamp = NextStamp();
    ReportChange();
}

void SceneObject::NotifyWatchers() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_watchesObject) c->OnObjectChanged();
    }
}

void SceneObject::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkTransformDirty();
    ReportChange();
}

void SceneObject::SetLocalRotation(Quat r) {
    // Normalized on every write, so that rounding does not build up and `Rotation` can multiply
    // these values along the chain.
    _localRotation = glm::normalize(r);
    MarkTransformDirty();
}

void SceneObject::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkTransformDirty();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_worldDirty) {
        Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                     glm::scale(Mat4(1), _localScale);
        // Scale applies first, then rotation, then translation, then the parent. The recursive
        // call cleans the ancestors first, which keeps the rule that a clean object has only clean
        // ancestors.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
        // Without this mark a later write to the parent would skip its children and leave this
        // matrix stale.
        if (_parent) _parent->_cleanChild = true;
    }
    return _localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::Position() const {
    // A root answers without building its matrix.
    if (!_parent) return _localPosition;
    return Vec3(LocalToWorld()[3]);
}

// Composed from the quaternions instead of the matrix, so scale cannot distort it.
Quat SceneObject::Rotation() const {
    Quat r = _localRotation;
    for (const SceneObject* o = _parent; o; o = o->_parent) r = o->_localRotation * r;
    return r;
}

// A plain product per axis that ignores rotations between levels: a child turned 90 degrees about
// z under a parent scaled (2, 1, 1) still reports (2, 1, 1), though its own y axis is the
// stretched one.
Vec3 SceneObject::LossyScale() const {
    Vec3 s = _localScale;
    for (const SceneObject* o = _parent; o; o = o->_parent) s *= o->_localScale;
    return s;
}

void SceneObject::SetPosition(Vec3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void SceneObject::SetRotation(Quat r) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * r : r);
}

// Writes both values with one stamp and one report, where separate setters would take two stamps.
void SceneObject::SetPositionAndRotation(Vec3 p, Quat r) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * r : r);
    MarkTransformDirty();
    ReportChange();
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}

void SceneObject::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 d = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < Epsilon) return;
    SetRotation(LookRotation(d, up));
}

// --- components ----------------------------------------------------------------------------------------

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (!type.create) throw InvalidOperationError("component type " + type.name + " cannot be made");
    Component* c = type.create();
    AttachComponent(std::unique_ptr<Component>(c), type);
    return *c;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    // Casts are remembered by type record, which must therefore be the component's own.
    assert(std::type_index(typeid(*raw)) == type.type);
    // Owner, type record and list entry are set before `Create`, as hooks may use them. The new
    // hierarchy stamp also comes first, so look-ups cached earlier are redone if a hook asks.
    raw->_object = this;
    raw->_type = &type;
    _components.push_back(std::move(c));
    MarkHierarchyChanged();
    // A component added to a live object comes alive at once; in templates it stays dormant.
    if (!_dormant && !_destroyed) ComponentAccess::Create(*raw);
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    _runtime->QueueDestroy(*this);
}

}  // namespace hf
