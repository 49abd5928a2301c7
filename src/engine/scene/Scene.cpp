/*
 * Keeps the root objects of each scene and swaps the active scene for another, either at once or
 * in stages spread over frames. A scene owns its roots through unique pointers, so moving an
 * object between scenes means taking it out of one root list and adding it to the other. The
 * manager holds one active scene, which loads replace, and one persistent scene, which they leave
 * alone. Queued loads move on only when the runtime's step calls Advance, before that frame's
 * starts.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace hf {

SceneObject& Scene::CreateObject(std::string name) {
    auto obj = std::make_unique<SceneObject>(*_runtime, std::move(name));
    SceneObject& ref = *obj;
    AddRoot(std::move(obj));
    return ref;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : _roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> root, int index) {
    root->_scene = this;
    root->_parent = nullptr;
    // With three roots, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(std::move(root));
    else
        _roots.insert(_roots.begin() + index, std::move(root));
}

// Hands ownership to the caller, who must keep the result or the object is freed; null when the
// object is not a root here.
std::unique_ptr<SceneObject> Scene::RemoveRoot(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &root; });
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    owned->_scene = nullptr;
    return owned;
}

void Scene::Adopt(SceneObject& object) {
    // Only roots are in a scene's list, so a child has to leave its parent before RemoveRoot can
    // find it.
    if (object.Parent()) object.SetParent(nullptr, true);
    if (object._scene == this) return;
    Scene* from = object._scene;
    if (!from) throw InvalidOperationError("object " + object.Name() + " belongs to no scene");
    AddRoot(from->RemoveRoot(object));
}

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime),
      _active(std::make_unique<Scene>(runtime, "Empty")),
      _persistent(std::make_unique<Scene>(runtime, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Unload(Scene& scene) {
    // Last root first, so that siblings go in a fixed order; each goes with all its hooks now.
    while (!scene._roots.empty()) _runtime.DestroyImmediate(*scene._roots.back());
}

void SceneManager::LoadEmpty(const std::string& name) {
    Unload(*_active);
    _active = std::make_unique<Scene>(_runtime, name);
}

void SceneManager::LoadNow(const std::string& name) {
    if (!_source) throw InvalidOperationError("no scene source to load " + name);
    // Prepare comes before the unload, so if it throws, the current scene stays as it was.
    _source->Prepare(name);
    Unload(*_active);
    _active = std::make_unique<Scene>(_runtime, name);
    _source->Populate(name, *_active);
    SceneLoaded(*_active);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = name;
    _pending.push_back(op);
    return op;
}

void SceneManager::Advance() {
    if (_pending.empty()) return;
    // A copy of the pointer keeps the operation alive after it leaves the queue below.
    auto op = _pending.front();
    try {
        // One stage per call, front operation only: prepare on the first, 0.9 progress on the
        // second, the swap on the third.
        switch (op->_stage) {
            case 0:
                if (!_source) throw InvalidOperationError("no scene source to load " + op->_name);
                _source->Prepare(op->_name);
                op->_progress = 0.5f;
                op->_stage = 1;
                return;
            case 1:
                op->_progress = 0.9f;
                op->_stage = 2;
                return;
            default: {
                Unload(*_active);
                _active = std::make_unique<Scene>(_runtime, op->_name);
                _source->Populate(op->_name, *_active);
                break;
            }
        }
    } catch (const std::exception& e) {
        // A failed load still leaves the queue and completes with its error set, but SceneLoaded
        // is not raised.
        op->_error = e.what();
        Log::Error("scene {} cannot be loaded: {}", op->_name, e.what());
    }
    _pending.erase(_pending.begin());
    op->_progress = 1;
    op->_done = true;
    if (op->_error.empty()) SceneLoaded(*_active);
    op->Completed();
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.Root();
    if (root._scene == _persistent.get()) return;
    if (!root._scene) throw InvalidOperationError("object " + root.Name() + " belongs to no scene");
    // The whole tree moves, since the root is what a scene owns.
    _persistent->AddRoot(root._scene->RemoveRoot(root));
}

SceneObject& SceneManager::MoveToActive(SceneObject& object) {
    if (object.Parent()) object.SetParent(nullptr, true);
    if (object._scene != _active.get()) {
        Scene* from = object._scene;
        // Without a scene the object stays where it is, whereas Adopt throws.
        if (from) _active->AddRoot(from->RemoveRoot(object));
    }
    return object;
}

void SceneManager::Clear() {
    _pending.clear();
    Unload(*_active);
    Unload(*_persistent);
}

}  // namespace hf
