/*
 * Copies a tree of scene objects in two passes: first the bare objects and components, then their
 * field values, with one TreeCopy carrying the source-to-copy map between them. The copy stays
 * dormant until Awaken. Instantiate joins the steps: it clones, hands the copy to a parent or
 * scene, sets the pose and only then wakes it, because Awaken reads the parent's active state. It
 * also leaves the component pairs in a thread-local map, where LastCopyOf looks them up for the
 * templated Instantiate.
 */
#include "engine/assets/Instantiate.h"

#include <unordered_map>

#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"

namespace hf {}  // namespace hf

#include "engine/assets/SceneObjectAccess.inl"

namespace hf {

namespace {

class TreeCopy : public CopyContext {
public:
    // Null means that the original is not part of the copied tree, or was already destroyed and so
    // skipped.
    Tracked* MapTarget(const LifeToken* original) override {
        auto it = map.find(original);
        return it == map.end() ? nullptr : it->second;
    }
    std::unordered_map<const LifeToken*, Tracked*> map;
    std::vector<std::pair<const Component*, Component*>> components;
};

thread_local std::unordered_map<const Component*, Component*> lastCopies;

std::unique_ptr<SceneObject> CloneObject(const SceneObject& src, TreeCopy& copy) {
    auto obj = std::make_unique<SceneObject>(src.GetRuntime(), src.Name());
    SceneObjectAccess::SetDormant(*obj, true);
    SceneObjectAccess::CopyProperties(src, *obj);
    copy.map[src.Life().get()] = obj.get();
    for (auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        const ComponentType& type = c->Type();
        // A throw here drops the half-built tree, which is still owned by the unique_ptrs up the
        // recursion.
        if (!type.create) throw InvalidOperationError("component " + type.name + " cannot be copied");
        std::unique_ptr<Component> made(type.create());
        Component* raw = made.get();
        SceneObjectAccess::AttachDormant(*obj, std::move(made), type, c->Enabled());
        copy.map[c->Life().get()] = raw;
        copy.components.emplace_back(c.get(), raw);
    }
    for (auto& child : src.Children()) {
        if (child->IsDestroyed()) continue;
        auto cc = CloneObject(*child, copy);
        SceneObjectAccess::SetParentRaw(*cc, obj.get());
        SceneObjectAccess::Children(*obj).push_back(std::move(cc));
    }
    return obj;
}

std::unique_ptr<SceneObject> CloneWithFields(const SceneObject& source, TreeCopy& copy) {
    auto root = CloneObject(source, copy);
    // Fields wait until the whole tree exists: a reference from the first child to the last one
    // finds its copy in the map only then.
    for (auto& [from, to] : copy.components) {
        Fields a, b;
        const_cast<Component*>(from)->Describe(a);
        to->Describe(b);
        CopyDescribed(a, b, copy);
    }
    return root;
}

void Collect(SceneObject& o, std::vector<SceneObject*>& objects) {
    objects.push_back(&o);
    for (auto& c : o.Children()) Collect(*c, objects);
}

}  // namespace

std::unique_ptr<SceneObject> CloneDormant(const SceneObject& source) {
    TreeCopy copy;
    return CloneWithFields(source, copy);
}

void Awaken(const std::vector<SceneObject*>& roots, IResolver* resolver) {
    std::vector<SceneObject*> objects;
    for (SceneObject* r : roots) Collect(*r, objects);
    // Collect lists parents before children, so a parent's state is already settled when its child
    // reads it. Under an inactive root, a child with ActiveSelf true gets false && true, which is
    // false.
    for (SceneObject* o : objects) {
        SceneObjectAccess::SetDormant(*o, false);
        bool parentActive = o->Parent() ? o->Parent()->ActiveInHierarchy() : true;
        SceneObjectAccess::SetActiveInHierarchy(*o, parentActive && o->ActiveSelf());
    }
    // Hooks may destroy objects of this batch, so the later passes hold Refs and look each
    // component up again before using it.
    std::vector<Ref<Component>> components;
    for (SceneObject* o : objects)
        for (auto& c : o->Components()) components.emplace_back(c.get());

    // Injected methods first, so that OnCreated already has its services.
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c) continue;
        Fields f;
        c->Describe(f);
        if (f.Injections().empty()) continue;
        if (!resolver) {
            ComponentAccess::SetAwaitingInjection(*c, true);
            continue;
        }
        for (auto& inject : f.Injections()) inject(*resolver);
    }
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c || c->IsDestroyed() || SceneObjectAccess::Created(*c)) continue;
        // Marked before the call, so that an OnCreated that throws is reported once and not run
        // again.
        SceneObjectAccess::MarkCreated(*c);
        try {
            c->OnCreated();
        } catch (const std::exception& e) {
            Runtime::ReportException(&c->Object(), "OnCreated", e);
        }
    }
    for (auto& ref : components) {
        Component* c = ref.TryGet();
        if (!c || c->IsDestroyed() || !SceneObjectAccess::Created(*c)) continue;
        if (c->Enabled() && c->Object().ActiveInHierarchy() && !c->Object().IsDestroyed() &&
            !SceneObjectAccess::EnabledCalled(*c))
            SceneObjectAccess::Register(*c);
    }
}

SceneObject& Instantiate(const SceneObject& source, const InstantiateOptions& options) {
    TreeCopy copy;
    auto owned = CloneWithFields(source, copy);
    SceneObject& obj = *owned;
    Runtime& runtime = source.GetRuntime();
    // A parent wins over options.scene, which is then not looked at.
    if (options.parent) {
        SceneObjectAccess::SetParentRaw(obj, options.parent);
        SceneObjectAccess::Children(*options.parent).push_back(std::move(owned));
    } else {
        Scene& scene = options.scene ? *options.scene : runtime.Scenes().Active();
        SceneObjectAccess::AddRoot(scene, std::move(owned));
    }
    // The pose is in world space, so it is set after the copy has its parent. A missing half is
    // filled with the copy's current value.
    if (options.position || options.rotation) {
        obj.SetPositionAndRotation(options.position.value_or(obj.Position()),
                                   options.rotation.value_or(obj.Rotation()));
    }
    lastCopies.clear();
    for (auto& [from, to] : copy.components) lastCopies[from] = to;
    // A hook may already have destroyed the copy when Awaken throws; the Ref tells whether there
    // is still something to destroy.
    Ref<SceneObject> alive(&obj);
    try {
        Awaken({&obj}, options.resolver);
    } catch (...) {
        if (alive) runtime.DestroyImmediate(obj);
        throw;
    }
    return obj;
}

namespace detail {
Component* LastCopyOf(const Component& original) {
    auto it = lastCopies.find(&original);
    if (it == lastCopies.end()) throw InvalidOperationError("no copy of component " + original.TypeName());
    return it->second;
}
}  // namespace detail

}  // namespace hf
