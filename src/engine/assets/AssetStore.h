#pragma once
// Content by resource path: data assets, templates and scenes, loaded once and checked on the way.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace hf {

class Runtime;

/// Component types by the names that files use.
class ComponentRegistry {
public:
    template <class T>
    void Register() {
        const ComponentType& type = ComponentTypeOf<T>();
        _byName[type.name] = &type;
    }
    /// Under another name than its class's, for two modules' classes of the same name.
    template <class T>
    void Register(std::string name) {
        _byName[std::move(name)] = &ComponentTypeOf<T>();
    }
    const ComponentType* Find(std::string_view name) const {
        auto it = _byName.find(std::string(name));
        return it == _byName.end() ? nullptr : it->second;
    }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, const ComponentType*> _byName;
};

/// Where a loader finds its file.
struct AssetFile {
    std::string resourcePath;    // "Sprites/Icons/Coin"
    std::filesystem::path file;  // the file on disk
    std::string text;            // its contents
};

/// Loads, caches and checks everything under the assets folder. Lookups hand out records that callers
/// cannot change.
class AssetStore : public ISceneSource {
public:
    AssetStore(Runtime& runtime, std::filesystem::path root);
    ~AssetStore() override;

    Runtime& GetRuntime() { return _runtime; }
    const std::filesystem::path& Root() const { return _root; }
    ComponentRegistry& Components() { return _components; }

    /// A data record type, read through its description from "<path>.json" whose "type" is `name`.
    template <class T>
    void RegisterData(std::string name) {
        RegisterLoader<T>(name, ".json", [this, name](const AssetFile& f) -> std::shared_ptr<T> {
            auto record = std::make_shared<T>();
            ReadDataAsset(f, name, [&](Fields& fields) { record->Describe(fields); });
            return record;
        });
    }
    /// Any other asset type: `load` makes it from its file.
    template <class T>
    void RegisterLoader(std::string typeName, std::string extension,
                        std::function<std::shared_ptr<T>(const AssetFile&)> load) {
        Loader l;
        l.typeName = std::move(typeName);
        l.extension = std::move(extension);
        l.load = [load](const AssetFile& f) -> std::shared_ptr<const void> { return load(f); };
        _loaders[typeid(T)] = l;
    }

    /// The asset of type `T` at `path`, loaded on first use; throws `AssetError` naming file and key.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadRaw(typeid(T), path));
    }
    /// Every asset of type `T` in `folder` (not below it), in the order of their paths.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadFolder(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> out;
        for (auto& path : ListFolder(folder, ExtensionOf(typeid(T)))) out.push_back(Load<T>(path));
        return out;
    }
    bool Exists(std::string_view path, std::string_view extension) const;

    /// The dormant object tree of a template file.
    const SceneObject& LoadTemplate(std::string_view path);

    // ISceneSource: scenes are "Scenes/<name>.json".
    void Prepare(const std::string& name) override;
    void Populate(const std::string& name, Scene& scene) override;
    /// The dormant holder of a scene's roots, for checks that read a scene without loading it.
    const SceneObject& SceneTemplate(const std::string& name);

    /// Loads and checks every file under the folder; returns one message a broken file.
    std::vector<std::string> CheckAll();
    /// A check that content of a type must also pass, beyond loading (scenes, for one).
    using Check = std::function<void(const std::string& resourcePath, std::vector<std::string>& problems)>;
    void AddCheck(Check check) { _checks.push_back(std::move(check)); }

    /// Reads a data asset through a description (also used by loaders of composite assets).
    void ReadDataAsset(const AssetFile& file, const std::string& typeName,
                       const std::function<void(Fields&)>& describe);
    std::string ReadText(const std::filesystem::path& file) const;
    std::vector<std::string> ListFolder(std::string_view folder, const std::string& extension) const;

private:
    struct Loader {
        std::string typeName;
        std::string extension;
        std::function<std::shared_ptr<const void>(const AssetFile&)> load;
    };
    std::shared_ptr<const void> LoadRaw(std::type_index type, std::string_view path);
    std::string ExtensionOf(std::type_index type) const;
    std::unique_ptr<SceneObject> ParseTemplate(const std::string& path);

    /// Drops every dormant tree and cached asset while the runtime still stands.
    void Release();

    Runtime& _runtime;
    Connection _runtimeEnding;
    bool _runtimeEnded = false;
    std::filesystem::path _root;
    ComponentRegistry _components;
    std::unordered_map<std::type_index, Loader> _loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _cache;
    std::map<std::string, std::unique_ptr<SceneObject>> _templates;
    std::map<std::string, std::unique_ptr<SceneObject>> _scenes;  // dormant roots under one holder each
    std::vector<std::string> _loading;                            // for cycles
    std::vector<Check> _checks;
};

// --- asset-valued fields ---------------------------------------------------------------------------------

/// A field that names a template by resource path; `Component()` is its root's `T`.
template <class T = SceneObject>
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const SceneObject* root, std::string path = {})
        : _root(root), _path(std::move(path)) {}
    explicit operator bool() const { return _root != nullptr; }
    const SceneObject& Object() const {
        if (!_root) throw ArgumentNullError("template");
        return *_root;
    }
    T* Get() const {
        if (!_root) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return const_cast<SceneObject*>(_root);
        else
            return _root->GetComponent<T>();
    }
    const std::string& Path() const { return _path; }

private:
    const SceneObject* _root = nullptr;
    std::string _path;
};

template <class T>
struct FieldCodec<TemplateRef<T>> {
    static void Read(const DataNode& n, TemplateRef<T>& v, LoadContext& c) {
        if (n.IsNull()) {
            v = {};
            return;
        }
        std::string path = n.String();
        const SceneObject& root = c.Store().LoadTemplate(path);
        if constexpr (!std::is_same_v<T, SceneObject>) {
            if (!root.GetComponent<T>())
                throw FieldError(n.Key(), "template " + path + " has no " + TypeNameOf<T>() + " on its root");
        }
        v = TemplateRef<T>(&root, path);
    }
    static void Copy(const TemplateRef<T>& s, TemplateRef<T>& d, CopyContext&) { d = s; }
};

/// A field that names another asset by resource path.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<const T> asset, std::string path)
        : _asset(std::move(asset)), _path(std::move(path)) {}
    explicit operator bool() const { return _asset != nullptr; }
    const T* Get() const { return _asset.get(); }
    const T* operator->() const {
        if (!_asset) throw ArgumentNullError("asset");
        return _asset.get();
    }
    const T& operator*() const { return *operator->(); }
    const std::string& Path() const { return _path; }
    const std::shared_ptr<const T>& Shared() const { return _asset; }

private:
    std::shared_ptr<const T> _asset;
    std::string _path;
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const DataNode& n, AssetRef<T>& v, LoadContext& c) {
        if (n.IsNull()) {
            v = {};
            return;
        }
        std::string path = n.String();
        v = AssetRef<T>(c.Store().Load<T>(path), path);
    }
    static void Copy(const AssetRef<T>& s, AssetRef<T>& d, CopyContext&) { d = s; }
};

/// A method of a component bound by name, for buttons and clip events: "Path:Type.Action", with an
/// optional argument: {"call": "../Window:PauseWindow.Deactivate", "arg": 2}.
class ActionBinding {
public:
    /// Calls the action when its component is still there; returns whether it ran.
    bool Invoke() const;
    explicit operator bool() const { return _target.IsAlive(); }
    const std::string& ActionName() const { return _action; }
    const Ref<Component>& Target() const { return _target; }

private:
    template <class, class>
    friend struct FieldCodec;
    Ref<Component> _target;
    std::string _componentType;
    std::string _action;
    ActionArg _arg;
};

template <>
struct FieldCodec<ActionBinding> {
    static void Read(const DataNode& n, ActionBinding& v, LoadContext& c);
    static void Copy(const ActionBinding& s, ActionBinding& d, CopyContext& c);
};

/// Runs an action of a component by name; false when it has none of that name.
bool InvokeAction(Component& component, std::string_view action, const ActionArg& arg = {});

}  // namespace hf
