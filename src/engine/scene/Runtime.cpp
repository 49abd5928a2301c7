#include "engine/scene/Runtime.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/ui/Prefetch.h"

namespace hf {

namespace {
enum ListId { PhysicsList = 0, FrameList = 1, LateList = 2, AppList = 3 };

template <class F>
void Guarded(Component& c, const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Runtime::ReportException(&c.Object(), where, e);
    }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(options) {
    Random::Gameplay().Seed(options.seed);
    Random::Looks().Seed(options.seed ^ 0x5DEECE66Dull);
    _scenes = std::make_unique<SceneManager>(*this);
    _routines = std::make_unique<RoutineScheduler>(*this);
}

Runtime::~Runtime() {
    _shuttingDown = true;
    Ending();
    for (auto& [order, module] : _modules) module->OnShutdown();
    _scenes->Clear();
    ProcessDestroyQueue();
    _routines->StopAll();
    _routines.reset();
    // Modules go in reverse order of priority: drawing before the window, and so on.
    while (!_modules.empty()) _modules.erase(std::prev(_modules.end()));
    _moduleByType.clear();
    _scenes.reset();
    // Process-wide state goes with the runtime, so that one process can launch the game again.
    Random::Gameplay().Seed(1);
    Random::Looks().Seed(2);
}

void Runtime::ReportException(const SceneObject* object, const char* where, const std::exception& e) {
    Log::Error("{} of {}: {}", where, object ? object->Path() : std::string("(no object)"), e.what());
}

void Runtime::AddModuleRaw(std::unique_ptr<RuntimeModule> module, std::type_index type, int order) {
    _moduleByType[type] = module.get();
    _modules.emplace(order, std::move(module));
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& obj = _scenes->Active().CreateObject(std::move(name));
    if (parent) obj.SetParent(parent, false);
    return obj;
}

// --- hook lists ----------------------------------------------------------------------------------------

void Runtime::Register(Component& c) {
    if (c._enabledCalled || c._destroyed) return;
    c._enabledCalled = true;
    Guarded(c, "OnEnabled", [&] { c.OnEnabled(); });
    if (c._enabledCalled && !c._destroyed) AddToLists(c);
}

void Runtime::Unregister(Component& c) {
    if (!c._enabledCalled) return;
    RemoveFromLists(c);
    c._enabledCalled = false;
    Guarded(c, "OnDisabled", [&] { c.OnDisabled(); });
}

void Runtime::AddToLists(Component& c) {
    if (c._awaitingInjection || c._destroyed) return;
    const ComponentHooks& h = c._type->hooks;
    auto add = [&](std::vector<Component*>& list, int id, bool wanted) {
        if (!wanted || c._listIndex[id] >= 0) return;
        c._listIndex[id] = static_cast<int>(list.size());
        list.push_back(&c);
    };
    add(_physicsList, PhysicsList, h.physicsStep);
    add(_frameList, FrameList, h.frame);
    add(_lateList, LateList, h.lateFrame);
    add(_appList, AppList, h.application);
    if (!c._started) _startQueue.push_back(&c);
}

void Runtime::RemoveFromLists(Component& c) {
    std::vector<Component*>* lists[] = {&_physicsList, &_frameList, &_lateList, &_appList};
    for (int id = 0; id < 4; ++id) {
        int index = c._listIndex[id];
        if (index >= 0) {
            (*lists[id])[index] = nullptr;
            c._listIndex[id] = -1;
        }
    }
    std::replace(_startQueue.begin(), _startQueue.end(), &c, static_cast<Component*>(nullptr));
}

template <class F>
void Runtime::ForEachHook(std::vector<Component*>& list, F&& call) {
    // Components added during the pass wait for their start; removed ones leave a hole until the end.
    size_t count = list.size();
    // The components of a list lie all over memory, and most hooks read their object too: fetch both a
    // few entries ahead. An entry that is not null is a live component, so its object may be read.
    // A component's own fields follow the base's, so one line past the base is asked for too.
    constexpr size_t ComponentAhead = 8, ObjectAhead = 4;
    constexpr size_t ComponentBytes = sizeof(Component) + 64;
    for (size_t i = 0; i < count; ++i) {
        if (i + ComponentAhead < count) PrefetchBytes(list[i + ComponentAhead], ComponentBytes);
        if (i + ObjectAhead < count)
            if (const Component* ahead = list[i + ObjectAhead])
                PrefetchBytes(ahead->_object, sizeof(SceneObject));
        Component* c = list[i];
        if (c && c->_started) call(*c);
    }
    int id = &list == &_physicsList ? PhysicsList
             : &list == &_frameList ? FrameList
             : &list == &_lateList  ? LateList
                                    : AppList;
    if (std::find(list.begin(), list.end(), nullptr) != list.end()) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->_listIndex[id] = static_cast<int>(i);
    }
}

void Runtime::QueueStart(Component& c) {
    _startQueue.push_back(&c);
}

void Runtime::RunStarts() {
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (Component* c : queue) {
        if (!c || c->_started) continue;
        if (!c->IsActiveAndEnabled() || c->_awaitingInjection) continue;
        c->_started = true;
        Guarded(*c, "OnStarted", [&] { c->OnStarted(); });
    }
}

// --- the frame -----------------------------------------------------------------------------------------

void Runtime::RunPhysicsSteps() {
    _physicsAccumulator += _time.deltaTime;
    float frameDelta = _time.deltaTime;
    const double step = Time::PhysicsStep;
    while (_physicsAccumulator >= step - 1e-9) {
        _time.inPhysicsStep = true;
        _time.deltaTime = static_cast<float>(step);
        ForEachHook(_physicsList,
                    [](Component& c) { Guarded(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); }); });
        for (auto& [order, m] : _modules) m->OnSimulate(static_cast<float>(step));
        _physicsAccumulator -= step;
        _time.physicsTime += step;
        _time.inPhysicsStep = false;
    }
    if (_physicsAccumulator < 0) _physicsAccumulator = 0;
    _time.deltaTime = frameDelta;
    _time.physicsAlpha = static_cast<float>(_physicsAccumulator / step);
}

void Runtime::Step(double seconds) {
    if (seconds < 0) seconds = 0;
    ++_time.frameCount;
    _time.unscaledDeltaTime = static_cast<float>(seconds);
    _time.unscaledTime += seconds;
    double scaled = std::min(seconds, Time::MaxScaledStep) * _time.timeScale;
    _time.deltaTime = static_cast<float>(scaled);
    _time.time += scaled;

    // 1. touches, application events, finished requests; scene loads.
    for (auto& [order, m] : _modules) m->OnFrameBegin();
    _scenes->Advance();
    // 2. starts of new components.
    RunStarts();
    // 3. physics steps.
    RunPhysicsSteps();
    // 4. the container's tick, then the frame hooks.
    for (auto& [order, m] : _modules) m->OnTick();
    ForEachHook(_frameList, [](Component& c) { Guarded(c, "OnFrame", [&] { c.OnFrame(); }); });
    // 5. routines whose wait is over.
    _routines->ResumeDue();
    // 6. navigation, animators and their events, tweens, particles.
    for (auto& [order, m] : _modules) m->OnUpdate();
    // 7. late hooks.
    ForEachHook(_lateList, [](Component& c) { Guarded(c, "OnLateFrame", [&] { c.OnLateFrame(); }); });
    // 8. destruction, layout, drawing.
    ProcessDestroyQueue();
    for (auto& [order, m] : _modules) m->OnLayout();
    if (_options.drawing)
        for (auto& [order, m] : _modules) m->OnDraw();
    // 9. end-of-frame routines.
    _routines->ResumeEndOfFrame();
}

// --- destruction ---------------------------------------------------------------------------------------

void Runtime::QueueDestroy(SceneObject& object) {
    // Stop every callback below it now; memory goes at step 8.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->_destroyed) continue;
        o->_destroyed = true;
        for (auto& c : o->_components) {
            c->StopAllRoutines();
            RemoveFromLists(*c);
        }
        for (auto& child : o->_children) stack.push_back(child.get());
    }
    _destroyObjects.emplace_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (component._destroyed) return;
    component.StopAllRoutines();
    RemoveFromLists(component);
    component._destroyed = true;
    component.Object().MarkHierarchyChanged();
    _destroyComponents.emplace_back(&component);
}

void Runtime::ProcessDestroyQueue() {
    // Hooks may destroy more; go on until nothing is queued.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        std::vector<SceneObject*> objects;
        for (auto& r : _destroyObjects)
            if (auto* o = r.TryGet()) objects.push_back(o);
        std::vector<Component*> components;
        for (auto& r : _destroyComponents)
            if (auto* c = r.TryGet()) components.push_back(c);
        _destroyObjects.clear();
        _destroyComponents.clear();
        DestroyBatch(std::move(objects), std::move(components));
    }
}

void Runtime::DestroyImmediate(SceneObject& object) {
    if (!object._destroyed) QueueDestroy(object);
    // Take it off the queue: it goes now.
    std::erase_if(_destroyObjects, [&](const Ref<SceneObject>& r) { return r.RawUnchecked() == &object; });
    DestroyBatch({&object}, {});
}

void Runtime::DestroyBatch(std::vector<SceneObject*> objects, std::vector<Component*> components) {
    // Whole subtrees, parents first; an object whose ancestor is in the batch goes with it.
    std::vector<Ref<SceneObject>> roots;
    std::vector<Component*> hooks;
    std::unordered_set<const SceneObject*> inBatch(objects.begin(), objects.end());
    auto underOther = [&](const SceneObject* o) {
        for (const SceneObject* p = o->Parent(); p; p = p->Parent())
            if (inBatch.contains(p)) return true;
        return false;
    };
    for (SceneObject* o : objects) {
        if (underOther(o)) continue;
        roots.emplace_back(o);
        std::vector<SceneObject*> stack{o};
        while (!stack.empty()) {
            SceneObject* cur = stack.back();
            stack.pop_back();
            for (auto& c : cur->_components) hooks.push_back(c.get());
            for (auto it = cur->_children.rbegin(); it != cur->_children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    for (Component* c : components) hooks.push_back(c);
    // Every hook of the batch runs before any memory is freed.
    std::vector<Ref<Component>> alive(hooks.begin(), hooks.end());
    for (auto& ref : alive) {
        Component* c = ref.TryGet();
        if (!c || !c->_created) continue;
        if (c->_enabledCalled) {
            RemoveFromLists(*c);
            c->_enabledCalled = false;
            Guarded(*c, "OnDisabled", [&] { c->OnDisabled(); });
        }
    }
    for (auto& ref : alive) {
        Component* c = ref.TryGet();
        if (!c || !c->_created) continue;
        c->_created = false;
        Guarded(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
    }
    for (Component* c : components) {
        SceneObject& owner = c->Object();
        auto& list = owner._components;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
    for (auto& r : roots) {
        SceneObject* o = r.TryGet();
        if (!o) continue;
        // Detaching hands back the owner; dropping it frees the subtree.
        auto owned = o->DetachFromParent();
        owned.reset();
    }
}

// --- application ---------------------------------------------------------------------------------------

void Runtime::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    ForEachHook(_appList, [paused](Component& c) {
        Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
    ApplicationPaused(paused);
}

void Runtime::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    ForEachHook(_appList,
                [](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    ApplicationQuitting();
}

size_t Runtime::LiveObjectCount() const {
    return _liveObjects;
}

size_t Runtime::HookListSize() const {
    auto count = [](const std::vector<Component*>& l) {
        return static_cast<size_t>(
            std::count_if(l.begin(), l.end(), [](Component* c) { return c != nullptr; }));
    };
    return count(_physicsList) + count(_frameList) + count(_lateList) + count(_appList);
}

}  // namespace hf
