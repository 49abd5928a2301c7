/*
 * Turns files under a root folder into cached assets, object templates and scenes. Described
 * fields are read from JSON through codecs; references and actions found on the way are queued by
 * path and linked once the whole object tree of the file is built. Templates and scenes are kept
 * as dormant originals, and Populate clones a scene's original, moves its objects into the live
 * scene and wakes them. The caches fill on first use, and a shared list of loads in progress
 * catches assets and templates that lead back to themselves. Field errors gain the name of their
 * file on the way out.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace hf {

namespace fs = std::filesystem;

// --- descriptions ----------------------------------------------------------------------------------------

void ReadDescribed(const Fields& fields, const DataNode& node, LoadContext& context, bool partial,
                   std::initializer_list<std::string_view> allowed) {
    if (!node.IsObject()) throw FieldError(node.Key(), "expected an object, found " + node.Dump());
    // Keys are checked before any field is written, so a misspelt key stops the read with the
    // fields still untouched.
    for (auto& key : node.Keys()) {
        bool known =
            fields.Find(key) != nullptr || std::find(allowed.begin(), allowed.end(), key) != allowed.end();
        if (!known) throw FieldError(node[key].Key(), "unknown key");
    }
    for (auto& e : fields.Entries()) {
        DataNode sub = node[std::string_view(e.key)];
        if (!sub.IsValid()) {
            // A partial read, as for overrides, leaves an absent field at the value it already
            // has, even a required one.
            if (e.required && !partial) throw FieldError(sub.Key(), "missing required field");
            continue;
        }
        e.ops->read(sub, e.value, context);
    }
}

// Pairs the fields by position, so both sides must come from the same Describe with its entries in
// the same order. Extra entries on the longer side are left alone.
void CopyDescribed(const Fields& from, const Fields& to, CopyContext& context) {
    const auto& a = from.Entries();
    const auto& b = to.Entries();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i].ops->copy(a[i].value, b[i].value, context);
}

void FieldCodec<Quat>::Read(const DataNode& n, Quat& v, LoadContext& c) {
    // Rotations are written as three Euler angles in the file and converted here.
    Vec3 euler;
    FieldCodec<Vec3>::Read(n, euler, c);
    v = QuatFromEuler(euler);
}

void FieldCodec<Color>::Read(const DataNode& n, Color& v, LoadContext&) {
    if (n.IsString()) {
        try {
            v = Color::FromHex(n.String());
        } catch (const std::exception& e) {
            throw FieldError(n.Key(), e.what());
        }
        return;
    }
    if (!n.IsArray() || (n.Size() != 3 && n.Size() != 4))
        throw FieldError(n.Key(), "expected a colour \"#RRGGBB\" or 3 or 4 numbers, found " + n.Dump());
    // With three numbers the alpha is 1.
    v = Color(static_cast<float>(n[0].Number()), static_cast<float>(n[1].Number()),
              static_cast<float>(n[2].Number()), n.Size() == 4 ? static_cast<float>(n[3].Number()) : 1.f);
}

void FieldCodec<Curve>::Read(const DataNode& n, Curve& v, LoadContext&) {
    if (n.IsString()) {
        if (!Curve::TryNamed(n.String(), v)) throw FieldError(n.Key(), "no curve is named " + n.Dump());
        return;
    }
    if (!n.IsArray() || n.Size() == 0)
        throw FieldError(n.Key(), "expected a curve name or keys, found " + n.Dump());
    // The first key settles the form for the whole list. [[0, 0], [1, 1]] is read as points, while
    // [[0, 0, 0, 1], [1, 1]] fails at its second key.
    bool withTangents = n[0].Size() == 4;
    if (withTangents) {
        std::vector<Curve::Key> keys;
        for (size_t i = 0; i < n.Size(); ++i) {
            DataNode k = n[i];
            if (k.Size() != 4) throw FieldError(k.Key(), "a key is [time, value, in, out]");
            keys.push_back({static_cast<float>(k[0].Number()), static_cast<float>(k[1].Number()),
                            static_cast<float>(k[2].Number()), static_cast<float>(k[3].Number())});
        }
        v = Curve(std::move(keys));
    } else {
        std::vector<std::pair<float, float>> points;
        for (size_t i = 0; i < n.Size(); ++i) {
            DataNode k = n[i];
            if (k.Size() != 2) throw FieldError(k.Key(), "a key is [time, value]");
            points.emplace_back(static_cast<float>(k[0].Number()), static_cast<float>(k[1].Number()));
        }
        v = Curve::FromPoints(points);
    }
}

// --- actions ---------------------------------------------------------------------------------------------

bool InvokeAction(Component& component, std::string_view action, const ActionArg& arg) {
    // Describes the component afresh on each call, so the action found is bound to this very
    // instance. The first action of that name wins; false means there is none.
    Fields f;
    component.Describe(f);
    for (auto& a : f.Actions())
        if (action == a.name) {
            a.call(arg);
            return true;
        }
    return false;
}

// Returns false for an unlinked or destroyed target and also when the action throws a standard
// exception, which is reported instead of passed on.
bool ActionBinding::Invoke() const {
    Component* c = _target.TryGet();
    if (!c || c->IsDestroyed()) return false;
    try {
        return InvokeAction(*c, _action, _arg);
    } catch (const std::exception& e) {
        Runtime::ReportException(&c->Object(), ("action " + _action).c_str(), e);
        return false;
    }
}

void FieldCodec<ActionBinding>::Read(const DataNode& n, ActionBinding& v, LoadContext& c) {
    std::string call;
    DataNode argNode;
    if (n.IsString()) {
        call = n.String();
    } else if (n.IsObject()) {
        for (auto& key : n.Keys())
            if (key != "call" && key != "arg") throw FieldError(n[key].Key(), "unknown key");
        call = n["call"].String();
        argNode = n["arg"];
    } else {
        throw FieldError(n.Key(), "expected \"Path:Type.Action\", found " + n.Dump());
    }
    // "Body/Gun:Weapon.Fire" splits into the path "Body/Gun", the type "Weapon" and the action
    // "Fire". Without a colon, as in "Weapon.Fire", the path becomes ".".
    size_t colon = call.rfind(':');
    std::string path = colon == std::string::npos ? "." : call.substr(0, colon);
    std::string rest = colon == std::string::npos ? call : call.substr(colon + 1);
    size_t dot = rest.rfind('.');
    // Turns away text with no dot, with nothing before it (".Fire") or with nothing after it
    // ("Weapon.").
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
        throw FieldError(n.Key(), "an action is written \"Path:Type.Action\", found " + n.Dump());
    v._componentType = rest.substr(0, dot);
    v._action = rest.substr(dot + 1);
    if (argNode.IsValid() && !argNode.IsNull()) {
        if (argNode.IsBool()) {
            v._arg.kind = ActionArg::Kind::Bool;
            v._arg.b = argNode.Bool();
        } else if (argNode.IsInteger()) {
            v._arg.kind = ActionArg::Kind::Int;
            v._arg.i = argNode.Int();
            // An integer is stored in both forms, because the link step below lets it serve an
            // action that takes a float: 3 is kept as 3 and as 3.0.
            v._arg.f = static_cast<double>(v._arg.i);
        } else if (argNode.IsNumber()) {
            v._arg.kind = ActionArg::Kind::Float;
            v._arg.f = argNode.Number();
        } else {
            v._arg.kind = ActionArg::Kind::String;
            v._arg.s = argNode.String();
        }
    }
    // The setter runs later and writes through this pointer, so the binding must stay at the same
    // address until ResolveAll has finished.
    ActionBinding* binding = &v;
    c.DeferAction(path, n.Key(), [binding](SceneObject* target, std::string& error) {
        if (!target) {
            error = "leads to no object";
            return false;
        }
        for (auto& comp : target->Components()) {
            // The first component of the named type decides. If it lacks the action, the link
            // fails without trying a later component of that type.
            if (comp->TypeName() != binding->_componentType) continue;
            Fields f;
            comp->Describe(f);
            for (auto& a : f.Actions())
                if (binding->_action == a.name) {
                    bool argFits =
                        a.argument == binding->_arg.kind ||
                        (a.argument == ActionArg::Kind::Float && binding->_arg.kind == ActionArg::Kind::Int);
                    if (!argFits) {
                        error = "action " + binding->_action + " takes another kind of argument";
                        return false;
                    }
                    // Linking fixes the component itself, so Invoke needs no path lookup.
                    binding->_target = Ref<Component>(comp.get());
                    return true;
                }
            error = binding->_componentType + " has no action " + binding->_action;
            return false;
        }
        error = "object " + target->Name() + " has no " + binding->_componentType;
        return false;
    });
}

void FieldCodec<ActionBinding>::Copy(const ActionBinding& s, ActionBinding& d, CopyContext& c) {
    // The plain copy still points at the source's component. If that component was copied too, the
    // target is moved over to its counterpart; otherwise the copy keeps calling the original.
    d = s;
    if (s._target.IsAlive())
        if (Tracked* mapped = c.MapTarget(s._target.Token().get()))
            d._target = Ref<Component>(static_cast<Component*>(mapped));
}

// --- loading ---------------------------------------------------------------------------------------------

namespace {

/// Reads one file: references and actions wait until the whole tree stands.
class FileContext : public LoadContext {
public:
    FileContext(AssetStore& store, std::string file) : _store(store), _file(std::move(file)) {}
    AssetStore& Store() override { return _store; }
    SceneObject* CurrentObject() override { return current; }
    void DeferReference(const std::string& path, const std::string& key, void* ref,
                        RefSetter setter) override {
        // The object being read is the base for relative paths. Data assets have none, so a
        // reference in one is refused here.
        if (!current) throw FieldError(key, "only objects hold references; use a resource path here");
        refs.push_back({current, path, key, ref, setter, typeid(void)});
    }
    void DeferAction(const std::string& path, const std::string& key, ActionSetter setter) override {
        if (!current) throw FieldError(key, "only objects hold actions");
        actions.push_back({current, path, key, std::move(setter)});
    }

    // A leading slash starts at the file's root: "/Body/Gun" looks up "Body/Gun" from there, while
    // "Body/Gun" starts at the object that holds the field. An empty path gives null.
    SceneObject* Resolve(SceneObject* base, const std::string& path) const {
        if (path.empty()) return nullptr;
        if (path[0] == '/') return root ? root->Find(path.substr(1)) : nullptr;
        return base->Find(path);
    }

    // Must run after the whole tree is built, since a path may lead to an object further down in
    // the file.
    void ResolveAll() {
        for (auto& r : refs) {
            SceneObject* target = Resolve(r.base, r.path);
            // An empty path is a valid way to write no reference, and its setter gets null. A path
            // that was given but finds nothing is an error.
            if (!r.path.empty() && !target) throw FieldError(r.key, "path \"" + r.path + "\" leads nowhere");
            if (!r.setter(target, r.ref))
                throw FieldError(r.key, "object at \"" + r.path + "\" lacks the component the field needs");
        }
        for (auto& a : actions) {
            std::string error;
            if (!a.setter(Resolve(a.base, a.path), error)) throw FieldError(a.key, "action: " + error);
        }
        refs.clear();
        actions.clear();
    }

    struct PendingRef {
        SceneObject* base;
        std::string path, key;
        // Address of the field to fill, so the component that holds it must outlive the wait.
        void* ref;
        RefSetter setter;
        std::type_index unused;
    };
    struct PendingAction {
        SceneObject* base;
        std::string path, key;
        ActionSetter setter;
    };
    // Set by ReadComponent just while it reads the fields of a component, null otherwise.
    SceneObject* current = nullptr;
    // Where paths with a leading slash start: the template's top object, or the holder of a
    // scene's objects.
    SceneObject* root = nullptr;
    std::vector<PendingRef> refs;
    std::vector<PendingAction> actions;

private:
    AssetStore& _store;
    std::string _file;
};

struct ObjectAccess;

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '/' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

/// Builds dormant objects from their file description.
struct TemplateBuilder {
    AssetStore& store;
    FileContext& ctx;

    // Works in a fixed order: base object, plain properties, components, children, then overrides.
    // Later steps rely on earlier ones, so keep the order when adding a key.
    std::unique_ptr<SceneObject> Build(const DataNode& node) {
        static const std::initializer_list<std::string_view> keys = {
            "name",  "tag",      "layer",      "active",   "position", "rotation",
            "scale", "template", "components", "children", "set"};
        if (!node.IsObject()) throw FieldError(node.Key(), "an object is written as { ... }");
        for (auto& key : node.Keys())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                throw FieldError(node[key].Key(), "unknown key");
        std::unique_ptr<SceneObject> obj;
        if (node.Has("template")) {
            // The cached template stays untouched; changes below go to this clone. Its own
            // references were already linked when it was loaded, against its own root.
            obj = CloneDormant(store.LoadTemplate(node["template"].String()));
        } else {
            obj = std::make_unique<SceneObject>(store.GetRuntime(), "Object");
            MakeDormant(*obj);
        }
        // The outermost object gets here before its children are built, so nested calls find the
        // root set and leave it.
        if (!ctx.root) ctx.root = obj.get();
        if (node.Has("name")) obj->SetName(node["name"].String());
        if (node.Has("tag")) obj->SetTag(node["tag"].String());
        if (node.Has("layer")) {
            int64_t layer = node["layer"].Int();
            if (layer < 0 || layer > 31) throw FieldError(node["layer"].Key(), "a layer is from 0 to 31");
            obj->SetLayer(static_cast<int>(layer));
        }
        if (node.Has("active")) obj->SetActive(node["active"].Bool());
        if (node.Has("position")) {
            Vec3 p;
            FieldCodec<Vec3>::Read(node["position"], p, ctx);
            obj->SetLocalPosition(p);
        }
        if (node.Has("rotation")) {
            Quat q;
            FieldCodec<Quat>::Read(node["rotation"], q, ctx);
            obj->SetLocalRotation(q);
        }
        if (node.Has("scale")) {
            // A single number scales all axes alike: 2 stands for (2, 2, 2).
            DataNode s = node["scale"];
            Vec3 v;
            if (s.IsNumber())
                v = Vec3(static_cast<float>(s.Number()));
            else
                FieldCodec<Vec3>::Read(s, v, ctx);
            obj->SetLocalScale(v);
        }
        DataNode comps = node["components"];
        if (comps.IsValid()) {
            if (!comps.IsArray()) throw FieldError(comps.Key(), "expected a list of components");
            for (size_t i = 0; i < comps.Size(); ++i) AddComponent(*obj, comps[i]);
        }
        DataNode children = node["children"];
        if (children.IsValid()) {
            if (!children.IsArray()) throw FieldError(children.Key(), "expected a list of objects");
            for (size_t i = 0; i < children.Size(); ++i) {
                auto child = Build(children[i]);
                // Adopted in file order, and before the overrides below, whose paths may lead into
                // these children.
                Adopt(*obj, std::move(child));
            }
        }
        DataNode set = node["set"];
        if (set.IsValid()) {
            // Runs last, so that an override can reach objects from the template as well as those
            // listed in this file.
            for (auto& key : set.Keys()) Override(*obj, key, set[key]);
        }
        return obj;
    }

    void AddComponent(SceneObject& obj, const DataNode& n) {
        if (!n.IsObject()) throw FieldError(n.Key(), "a component is written as { \"type\": ... }");
        std::string typeName = n["type"].String();
        const ComponentType* type = store.Components().Find(typeName);
        if (!type) throw FieldError(n["type"].Key(), "unknown component type " + typeName);
        // Attached before its fields are read, so the pointers that deferred references keep into
        // it lead to its final place.
        Component& c = AddDormant(obj, *type);
        if (n.Has("enabled")) c.SetEnabled(n["enabled"].Bool());
        ReadComponent(obj, c, n, false);
    }

    // With `partial`, fields that are not named keep their value; this is how an override changes
    // part of a template's component.
    void ReadComponent(SceneObject& obj, Component& c, const DataNode& n, bool partial) {
        ctx.current = &obj;
        Fields f;
        c.Describe(f);
        // "type" and "enabled" are not described fields. The callers handle them, so they are
        // allowed here to pass the unknown-key check.
        ReadDescribed(f, n, ctx, partial, {"type", "enabled"});
        ctx.current = nullptr;
    }

    /// "Body/Gun:Weapon" (or ":Weapon" on the object itself, "Body:Weapon#1" for the second).
    void Override(SceneObject& obj, const std::string& key, const DataNode& n) {
        size_t colon = key.rfind(':');
        if (colon == std::string::npos) throw FieldError(n.Key(), "an override key is \"Path:Type\"");
        std::string path = key.substr(0, colon);
        std::string typeName = key.substr(colon + 1);
        int index = 0;
        // "Body:Weapon#1" gives the type "Weapon" and index 1; without "#" the index is 0.
        if (size_t hash = typeName.find('#'); hash != std::string::npos) {
            index = std::stoi(typeName.substr(hash + 1));
            typeName = typeName.substr(0, hash);
        }
        SceneObject* target = path.empty() ? &obj : obj.Find(path);
        if (!target) throw FieldError(n.Key(), "no object at \"" + path + "\"");
        int seen = 0;
        for (auto& c : target->Components()) {
            if (c->TypeName() != typeName) continue;
            // Counts matching components in their order on the object. For index 1 the first match
            // is passed over and the second one is changed.
            if (seen++ < index) continue;
            if (n.Has("enabled")) c->SetEnabled(n["enabled"].Bool());
            ReadComponent(*target, *c, n, true);
            return;
        }
        throw FieldError(n.Key(), "object \"" + target->Name() + "\" has no " + typeName);
    }

    static void MakeDormant(SceneObject& o);
    static Component& AddDormant(SceneObject& o, const ComponentType& type);
    static void Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
};

}  // namespace hf

// The dormant-building helpers need the same private access as copying.
#include "engine/assets/SceneObjectAccess.inl"

namespace hf {

void TemplateBuilder::MakeDormant(SceneObject& o) {
    SceneObjectAccess::SetDormant(o, true);
}

Component& TemplateBuilder::AddDormant(SceneObject& o, const ComponentType& type) {
    // A type may be registered without a factory; such a type cannot be placed by a file.
    if (!type.create) throw InvalidOperationError("component type " + type.name + " cannot be made");
    std::unique_ptr<Component> c(type.create());
    // Taken before ownership moves to the object. The component itself stays where it is in
    // memory, so the reference holds.
    Component& ref = *c;
    SceneObjectAccess::AttachDormant(o, std::move(c), type, true);
    return ref;
}

void TemplateBuilder::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    // Parent and child are linked from both sides. The parent is set first, because `child` is
    // null after the move.
    SceneObjectAccess::SetParentRaw(*child, &parent);
    SceneObjectAccess::Children(parent).push_back(std::move(child));
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, type] : _byName) names.push_back(name);
    return names;
}

AssetStore::AssetStore(Runtime& runtime, fs::path root) : _runtime(runtime), _root(std::move(root)) {
    // Templates are objects of the runtime: they must go before it, whichever of the two ends first.
    _runtimeEnding = runtime.Ending.Connect([this] {
        Release();
        // Tells the destructor to leave `_runtime` alone, since the runtime may be gone by then.
        _runtimeEnded = true;
    });
}

AssetStore::~AssetStore() {
    // If the store goes first, the connection must be cut, or the runtime would later call back
    // into a destroyed store.
    if (!_runtimeEnded) {
        _runtime.Ending.Disconnect(_runtimeEnding);
        Release();
    }
}

// References handed out by LoadTemplate and SceneTemplate end here; shared assets live on while
// someone still holds them.
void AssetStore::Release() {
    _templates.clear();
    _scenes.clear();
    _cache.clear();
}

std::string AssetStore::ReadText(const fs::path& file) const {
    // Binary mode keeps the bytes as they are on disk, with no line-end conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string(), "", "file not found");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool AssetStore::Exists(std::string_view path, std::string_view extension) const {
    // The extension is appended as given, so it has to bring its own dot.
    return fs::exists(_root / (std::string(path) + std::string(extension)));
}

std::string AssetStore::ExtensionOf(std::type_index type) const {
    auto it = _loaders.find(type);
    if (it == _loaders.end()) throw InvalidOperationError(std::string("no loader for ") + type.name());
    return it->second.extension;
}

// Looks at this folder alone, not at those below it, and returns resource paths without extension,
// ready to be loaded.
std::vector<std::string> AssetStore::ListFolder(std::string_view folder, const std::string& extension) const {
    std::vector<std::string> paths;
    fs::path dir = _root / std::string(folder);
    if (!fs::is_directory(dir)) throw AssetError(dir.string(), "", "folder not found");
    for (auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Trailing slashes are cut first, so "Enemies" and "Enemies/" both give "Enemies/Orc" for
        // a file Orc.json.
        paths.push_back(Trimmed(std::string(folder)) + "/" + entry.path().stem().string());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Looks in the cache, then reads the file and runs the loader for the type, which may load further
// assets through the store. A failed load leaves no cache entry, so the next call tries again.
std::shared_ptr<const void> AssetStore::LoadRaw(std::type_index type, std::string_view pathView) {
    std::string path(pathView);
    // The type is part of the key, so one path can be cached once for each type it is read as.
    auto key = std::make_pair(type, path);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    auto lit = _loaders.find(type);
    if (lit == _loaders.end()) throw AssetError(path, "", "no loader for this kind of asset");
    const Loader& loader = lit->second;
    fs::path file = _root / (path + loader.extension);
    // Keyed by type as well: a loader may read its file as another type (a record of a derived kind).
    std::string loadingKey = std::string(type.name()) + "|" + path;
    // An asset enters the cache after its load, so while it loads, a way back to it ends up here.
    // If A loads B and B asks for A, A is still in the list and the load stops instead of
    // recursing without end.
    if (std::find(_loading.begin(), _loading.end(), loadingKey) != _loading.end())
        throw AssetError(file.string(), "", "refers to itself through its assets");
    if (!fs::exists(file))
        throw AssetError(file.string(), "", "file not found (resource path \"" + path + "\")");
    _loading.push_back(loadingKey);
    std::shared_ptr<const void> asset;
    try {
        AssetFile f{path, file, ReadText(file)};
        asset = loader.load(f);
    } catch (...) {
        // The list has to be unwound on failure too, or a later try would be taken for a cycle.
        _loading.pop_back();
        throw;
    }
    _loading.pop_back();
    _cache[key] = asset;
    return asset;
}

void AssetStore::ReadDataAsset(const AssetFile& file, const std::string& typeName,
                               const std::function<void(Fields&)>& describe) {
    try {
        auto doc = DataDocument::Parse(file.text);
        DataNode root = doc->RootNode();
        if (!root.IsObject()) throw FieldError("", "a data asset is a JSON object");
        std::string declared = root["type"].IsValid() ? root["type"].String() : "";
        // The declared type is compared before any field is read, so a file of the wrong kind
        // gives this message and not one about unknown keys.
        if (declared != typeName)
            throw FieldError("type", "expected \"type\": \"" + typeName + "\", found " + root["type"].Dump());
        // No object is current in this context, so a field that tries to defer a reference or an
        // action throws, and there is nothing to resolve afterwards.
        FileContext ctx(*this, file.file.string());
        Fields f;
        describe(f);
        ReadDescribed(f, root, ctx, false, {"type"});
    } catch (const FieldError& e) {
        throw AssetError(file.file.string(), e.Key(), e.what());
    }
}

// Builds the tree, names it and then links its references. A missing file is reported before the
// try block, so it is not wrapped as a broken template at this level.
std::unique_ptr<SceneObject> AssetStore::ParseTemplate(const std::string& path) {
    fs::path file = _root / (path + ".json");
    if (!fs::exists(file))
        throw AssetError(file.string(), "", "template not found (resource path \"" + path + "\")");
    try {
        auto doc = DataDocument::Parse(ReadText(file));
        DataNode root = doc->RootNode();
        // A "type" marks data assets and scenes, so its presence means that the path leads to
        // another kind of file.
        if (root.Has("type"))
            throw FieldError("type", "a template has no type; this file is a " + root["type"].Dump());
        FileContext ctx(*this, file.string());
        TemplateBuilder builder{*this, ctx};
        auto obj = builder.Build(root);
        // Without a name of its own the top object is called after the file: "Enemies/Orc" becomes
        // "Orc". This also replaces a name cloned from a base template.
        if (!root.Has("name")) obj->SetName(fs::path(path).filename().string());
        ctx.ResolveAll();
        return obj;
    } catch (const FieldError& e) {
        throw AssetError(file.string(), e.Key(), e.what());
    } catch (const AssetError& e) {
        // A nested template's error already names its own file; say where it was used.
        throw AssetError(file.string(), "", std::string("uses a broken template: ") + e.what());
    }
}

const SceneObject& AssetStore::LoadTemplate(std::string_view pathView) {
    std::string path(pathView);
    if (auto it = _templates.find(path); it != _templates.end()) return *it->second;
    // Templates enter the list by bare path, while LoadRaw puts a type and a bar in front, so a
    // template and an asset of the same path do not collide.
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end())
        throw AssetError((_root / (path + ".json")).string(), "", "template nests itself");
    _loading.push_back(path);
    std::unique_ptr<SceneObject> obj;
    try {
        obj = ParseTemplate(path);
    } catch (...) {
        _loading.pop_back();
        throw;
    }
    _loading.pop_back();
    // The slot is made after parsing, so a failed template leaves no empty entry behind. The
    // returned reference is to the object on the heap and stays good when the map grows, until
    // Release.
    auto& slot = _templates[path];
    slot = std::move(obj);
    return *slot;
}

// Loads a scene into the cache once; further calls return at once. It does not touch any live
// scene, so it can be used to load ahead.
void AssetStore::Prepare(const std::string& name) {
    if (_scenes.count(name)) return;
    std::string path = "Scenes/" + name;
    fs::path file = _root / (path + ".json");
    if (!fs::exists(file)) throw AssetError(file.string(), "", "scene not found");
    try {
        auto doc = DataDocument::Parse(ReadText(file));
        DataNode root = doc->RootNode();
        for (auto& key : root.Keys())
            if (key != "type" && key != "objects") throw FieldError(root[key].Key(), "unknown key");
        if (root["type"].String() != "Scene") throw FieldError("type", "expected \"type\": \"Scene\"");
        FileContext ctx(*this, file.string());
        // A scene has many top objects, so a dormant holder stands in as their common parent.
        auto holder = std::make_unique<SceneObject>(_runtime, name);
        SceneObjectAccess::SetDormant(*holder, true);
        // Set before building, as Build would otherwise make the first object the root. In a scene
        // "/Player/Gun" therefore starts with the name of a top object.
        ctx.root = holder.get();
        TemplateBuilder builder{*this, ctx};
        DataNode objects = root["objects"];
        for (size_t i = 0; i < objects.Size(); ++i)
            TemplateBuilder::Adopt(*holder, builder.Build(objects[i]));
        ctx.root = holder.get();
        ctx.ResolveAll();
        // Stored after all references are linked, so a scene that fails is not kept.
        _scenes[name] = std::move(holder);
    } catch (const FieldError& e) {
        throw AssetError(file.string(), e.Key(), e.what());
    }
}

const SceneObject& AssetStore::SceneTemplate(const std::string& name) {
    Prepare(name);
    return *_scenes.at(name);
}

// Clones the cached scene, so the same scene can be populated again from an unchanged original.
// The holder's clone stays out of the scene and is destroyed on return.
void AssetStore::Populate(const std::string& name, Scene& scene) {
    Prepare(name);
    auto copy = CloneDormant(*_scenes.at(name));
    std::vector<SceneObject*> roots;
    auto& children = SceneObjectAccess::Children(*copy);
    // Plain pointers are gathered before the loop below moves the owners away and leaves null in
    // their place.
    for (auto& child : children) roots.push_back(child.get());
    for (auto& child : children) SceneObjectAccess::AddRoot(scene, std::move(child));
    // Removes the emptied entries before the holder's clone is destroyed.
    children.clear();
    // Waking waits until every top object is in the scene, so the first to wake can already find
    // the others there.
    Awaken(roots, nullptr);
}

// Loads each file below the root the way the game would and gathers the messages instead of
// stopping at the first. Successful loads stay in the caches. A broken template is reported for
// itself and again for each template that uses it.
std::vector<std::string> AssetStore::CheckAll() {
    std::vector<std::string> problems;
    if (!fs::is_directory(_root)) return {"assets folder " + _root.string() + " not found"};
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(_root))
        if (e.is_regular_file()) files.push_back(e.path());
    // Gives the problems the same order on each run.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        // The resource path: "Enemies/Orc.json" below the root becomes "Enemies/Orc", with forward
        // slashes on any platform.
        std::string rel = fs::relative(file, _root).replace_extension("").generic_string();
        std::string ext = file.extension().string();
        try {
            if (ext == ".json") {
                auto doc = DataDocument::Parse(ReadText(file));
                DataNode root = doc->RootNode();
                std::string type = root.IsObject() && root.Has("type") ? root["type"].String() : "";
                // A JSON file without a type is taken for a template.
                if (type.empty()) {
                    LoadTemplate(rel);
                } else if (type == "Scene") {
                    if (rel.rfind("Scenes/", 0) != 0)
                        throw AssetError(file.string(), "", "scenes live in Scenes/");
                    // Cuts the 7 characters of "Scenes/", which Prepare puts back: "Scenes/Town"
                    // is prepared as "Town".
                    Prepare(rel.substr(7));
                } else {
                    bool found = false;
                    for (auto& [t, loader] : _loaders)
                        if (loader.typeName == type) {
                            LoadRaw(t, rel);
                            found = true;
                            break;
                        }
                    if (!found) throw AssetError(file.string(), "type", "unknown asset type " + type);
                }
            } else {
                bool found = false;
                // Loaders without a type name go first, as they read a file by its extension
                // alone.
                for (auto& [t, loader] : _loaders)
                    if (loader.extension == ext && loader.typeName.empty()) {
                        LoadRaw(t, rel);
                        found = true;
                        break;
                    }
                // Falls back to a loader that has a type name; testing `found` inside the loop
                // stops it after the first match.
                for (auto& [t, loader] : _loaders)
                    if (!found && loader.extension == ext) {
                        LoadRaw(t, rel);
                        found = true;
                    }
                if (!found) throw AssetError(file.string(), "", "no loader reads " + ext + " files");
            }
            // Extra checks run for a file that has loaded, and may add several messages of their
            // own.
            for (auto& check : _checks) check(rel, problems);
        } catch (const std::exception& e) {
            // A failure ends the work on this file alone, and the loop goes on with the next.
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace hf
