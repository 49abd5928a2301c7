#pragma once
// Scenes, the persistent scene of objects that survive loads, and asynchronous scene loading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace hf {

/// One loaded scene: an ordered list of root objects.
class Scene {
public:
    Scene(Runtime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    /// A new active root object at the end of the scene.
    SceneObject& CreateObject(std::string name);
    SceneObject* FindRoot(std::string_view name) const;
    /// Moves a root object (or an object, which is first unparented) into this scene, keeping its world pose.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    friend struct SceneObjectAccess;
    void AddRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> RemoveRoot(SceneObject& root);

    Runtime* _runtime;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// Where scene content comes from: the asset layer fills a new scene by its name.
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    /// Reads and checks the scene's file; throws on a missing or broken scene.
    virtual void Prepare(const std::string& name) = 0;
    /// Instantiates the prepared content into `scene`.
    virtual void Populate(const std::string& name, Scene& scene) = 0;
};

/// The progress of a scene load: 0 when asked, 0.5 once read, 0.9 while the old scene goes, 1 when done.
class SceneLoadOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    const std::string& SceneName() const { return _name; }
    /// Empty unless the load failed.
    const std::string& ErrorText() const { return _error; }
    Signal<> Completed;

private:
    friend class SceneManager;
    std::string _name;
    float _progress = 0;
    bool _done = false;
    int _stage = 0;
    std::string _error;
};

/// Holds the active scene and the persistent one, and runs scene loads over several frames.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    Scene& Active() { return *_active; }
    Scene& Persistent() { return *_persistent; }
    void SetSource(ISceneSource* source) { _source = source; }

    /// Starts loading; the old scene is removed completely before the new one is made.
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
    /// Loads at once (tests and the first scene).
    void LoadNow(const std::string& name);
    /// Replaces the active scene by an empty one of this name.
    void LoadEmpty(const std::string& name);
    /// Marks a root object to survive scene loads.
    void DontDestroyOnLoad(SceneObject& object);
    /// Moves an object into the active scene, so that it goes with it.
    SceneObject& MoveToActive(SceneObject& object);
    bool IsLoading() const { return !_pending.empty(); }

    /// Advances pending loads; the runtime calls it at the start of each frame.
    void Advance();
    /// Removes every object of every scene (the end of the runtime).
    void Clear();
    Signal<Scene&> SceneLoaded;

private:
    void Unload(Scene& scene);
    Runtime& _runtime;
    ISceneSource* _source = nullptr;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
};

}  // namespace hf
