#pragma once
// The runtime: one frame of the game, its clock, its scenes, its routines and its modules.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace hf {

class RoutineScheduler;

namespace detail {
/// A new slot in the runtimes' tables of modules by type.
size_t NextModuleSlot();
template <class T>
size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
}
}  // namespace detail

/// A part of the engine that joins the frame: physics, navigation, animation, drawing, sound, input.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    /// Step 1: touches, application events, finished requests.
    virtual void OnFrameBegin() {}
    /// Step 3: one physics step of `step` seconds, after the components' physics hooks.
    virtual void OnSimulate(float /*step*/) {}
    /// Step 4, before the components' frame hooks (the service container ticks here).
    virtual void OnTick() {}
    /// Step 6: navigation, animators, tweens, particles, in the order of their priorities.
    virtual void OnUpdate() {}
    /// Step 8, after destruction: interface layout.
    virtual void OnLayout() {}
    /// Step 8: drawing; skipped without a window.
    virtual void OnDraw() {}
    /// The runtime is ending; release whatever refers to scene objects.
    virtual void OnShutdown() {}
};

/// Module priorities within a step; lower goes first.
namespace module_order {
inline constexpr int Platform = 0;
inline constexpr int Physics = 100;
inline constexpr int Container = 150;
inline constexpr int Navigation = 200;
inline constexpr int Animation = 300;
inline constexpr int Tweens = 400;
inline constexpr int Particles = 500;
inline constexpr int Audio = 600;
inline constexpr int Interface = 700;
inline constexpr int Render = 800;
}  // namespace module_order

struct RuntimeOptions {
    uint64_t seed = 1;
    bool drawing = false;
};

/// Runs frames: `Step(seconds)` is one frame, in the fixed order of the runtime.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame. Unscaled time takes all of `seconds`; scaled time at most a third of a second of it,
    /// times the time scale.
    void Step(double seconds);

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    float TimeScale() const { return _time.timeScale; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    Random& GameplayRandom() { return Random::Gameplay(); }
    Random& LooksRandom() { return Random::Looks(); }
    bool Drawing() const { return _options.drawing; }
    /// Frames draw only while this is on; a tool may skip the pictures of frames nobody looks at.
    void SetDrawing(bool on) { _options.drawing = on; }
    const RuntimeOptions& Options() const { return _options; }

    /// A new object in the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys an object now, with its hooks (scene unloads and the end of the runtime use this).
    void DestroyImmediate(SceneObject& object);

    // Application life cycle.
    /// Pause and resume reach active objects; while paused no frames run.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Raises the quit hooks once; the loop then ends.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    Signal<bool> ApplicationPaused;
    Signal<> ApplicationQuitting;
    /// Raised as the runtime ends, before its objects go: process-wide state is cleared here.
    Signal<> Ending;

    // Modules.
    template <class T>
    T& AddModule(std::unique_ptr<T> module, int order) {
        T& ref = *module;
        AddModuleRaw(std::unique_ptr<RuntimeModule>(module.release()),
                     detail::ModuleSlot<std::remove_cv_t<T>>(), order);
        return ref;
    }
    /// Components ask for their modules on every switch: a look-up by a slot of the type, not by its name.
    template <class T>
    T* FindModule() const {
        const size_t slot = detail::ModuleSlot<std::remove_cv_t<T>>();
        return slot < _moduleBySlot.size() ? static_cast<T*>(_moduleBySlot[slot]) : nullptr;
    }
    template <class T>
    T& Module() const {
        T* m = FindModule<T>();
        if (!m) throw InvalidOperationError("runtime has no module " + TypeNameOf<T>());
        return *m;
    }

    /// Counts, for the tests and the leak checks.
    size_t LiveObjectCount() const;
    size_t HookListSize() const;

    /// Reports an exception that left a hook, a routine or a click, with the object's path.
    static void ReportException(const SceneObject* object, const char* where, const std::exception& e);

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class RoutineScheduler;
    friend struct ComponentAccess;
    friend struct SceneObjectAccess;

    void AddModuleRaw(std::unique_ptr<RuntimeModule> module, size_t slot, int order);
    // Hook lists.
    void Register(Component& c);
    void Unregister(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void RunStarts();
    void RunPhysicsSteps();
    template <class F>
    void ForEachHook(std::vector<Component*>& list, F&& call);
    void ProcessDestroyQueue();
    void DestroyBatch(std::vector<SceneObject*> objects, std::vector<Component*> components);
    /// The components whose hooks a destroy batch runs. Plain pointers hold while nothing is freed; a batch
    /// that begins inside those hooks may free them, so it first turns the open batches' lists into refs.
    struct HookBatch {
        std::vector<Component*> raw;
        std::vector<SceneObject*> rawRoots;
        std::vector<Ref<Component>> pinned;
        std::vector<Ref<SceneObject>> pinnedRoots;
        bool isPinned = false;
        Component* At(size_t i) const { return isPinned ? pinned[i].TryGet() : raw[i]; }
        SceneObject* Root(size_t i) const { return isPinned ? pinnedRoots[i].TryGet() : rawRoots[i]; }
        void Pin();
    };
    void FreeRoots(const HookBatch& batch);

    RuntimeOptions _options;
    Time _time;
    double _physicsAccumulator = 0;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<RoutineScheduler> _routines;
    std::multimap<int, std::unique_ptr<RuntimeModule>> _modules;
    std::vector<RuntimeModule*> _moduleBySlot;
    std::vector<Component*> _physicsList, _frameList, _lateList, _appList, _startQueue;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    // One per depth of batches that run inside others' hooks; kept to reuse their room.
    std::vector<std::unique_ptr<HookBatch>> _hookBatches;
    size_t _openBatches = 0;
    size_t _liveObjects = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
};

}  // namespace hf
