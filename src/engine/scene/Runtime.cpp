#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/RoutineScheduler.h"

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
    _moduleBySlot.clear();
    _scenes.reset();
    // Process-wide state goes with the runtime, so that one process can launch the game again.
    Random::Gameplay().Seed(1);
    Random::Looks().Seed(2);
}

void Runtime::ReportException(const SceneObject* object, const char* where, const std::exception& e) {
    Log::Error("{} of {}: {}", where, object ? object->Path() : std::string("(no object)"), e.what());
}

size_t detail::NextModuleSlot() {
    static size_t slots = 0;
    return slots++;
}

void Runtime::AddModuleRaw(std::unique_ptr<RuntimeModule> module, size_t slot, int order) {
    if (slot >= _moduleBySlot.size()) _moduleBySlot.resize(slot + 1, nullptr);
    _moduleBySlot[slot] = module.get();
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
    // Once in the queue is enough: the first place is where it starts.
    if (!c._started && c._startIndex < 0) {
        c._startIndex = static_cast<int>(_startQueue.size());
        _startQueue.push_back(&c);
    }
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
    if (c._startIndex >= 0) {
        _startQueue[static_cast<size_t>(c._startIndex)] = nullptr;
        c._startIndex = -1;
    }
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

void Runtime::RunStarts() {
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    // What is taken out is no longer in the queue: one enabled again during the starts joins the next.
    for (Component* c : queue)
        if (c) c->_startIndex = -1;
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
    // A layout that holds it leaves it out from now on; the trees below it go with it.
    object.ReportChange();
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
        objects.reserve(_destroyObjects.size());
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
    // A batch that begins inside the hooks of others may free what those hold: they follow refs from now on.
    for (size_t depth = 0; depth < _openBatches; ++depth) _hookBatches[depth]->Pin();
    if (_openBatches == _hookBatches.size()) _hookBatches.push_back(std::make_unique<HookBatch>());
    HookBatch& batch = *_hookBatches[_openBatches];
    struct Close {
        HookBatch& batch;
        size_t& open;
        ~Close() {
            batch.raw.clear();
            batch.rawRoots.clear();
            batch.pinned.clear();
            batch.pinnedRoots.clear();
            batch.isPinned = false;
            --open;
        }
    } close{batch, _openBatches};
    ++_openBatches;

    // Whole subtrees, parents first; an object whose ancestor is in the batch goes with it.
    for (SceneObject* o : objects) o->_inDestroyBatch = true;
    auto underOther = [](const SceneObject* o) {
        for (const SceneObject* p = o->Parent(); p; p = p->Parent())
            if (p->_inDestroyBatch) return true;
        return false;
    };
    std::vector<SceneObject*> stack;
    for (SceneObject* o : objects) {
        if (underOther(o)) continue;
        batch.rawRoots.push_back(o);
        stack.assign(1, o);
        while (!stack.empty()) {
            SceneObject* cur = stack.back();
            stack.pop_back();
            for (auto& c : cur->_components) batch.raw.push_back(c.get());
            for (auto it = cur->_children.rbegin(); it != cur->_children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    for (SceneObject* o : objects) o->_inDestroyBatch = false;
    batch.raw.insert(batch.raw.end(), components.begin(), components.end());
    const size_t count = batch.raw.size();
    // Every hook of the batch runs before any memory is freed.
    for (size_t i = 0; i < count; ++i) {
        Component* c = batch.At(i);
        if (!c || !c->_created) continue;
        if (c->_enabledCalled) {
            RemoveFromLists(*c);
            c->_enabledCalled = false;
            Guarded(*c, "OnDisabled", [&] { c->OnDisabled(); });
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = batch.At(i);
        if (!c || !c->_created) continue;
        c->_created = false;
        Guarded(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
    }
    for (size_t i = count - components.size(); i < count; ++i) {
        Component* c = batch.At(i);
        if (!c) continue;
        auto& list = c->Object()._components;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
    FreeRoots(batch);
}

void Runtime::HookBatch::Pin() {
    if (isPinned) return;
    pinned.assign(raw.begin(), raw.end());
    pinnedRoots.assign(rawRoots.begin(), rawRoots.end());
    isPinned = true;
}

void Runtime::FreeRoots(const HookBatch& batch) {
    const size_t count = batch.rawRoots.size();
    // Freed in the batch's order, as if each root were detached and dropped in turn; but every list of
    // siblings is closed up in one pass, which keeps the order of those that stay.
    std::vector<SceneObject*> marked;
    for (size_t i = 0; i < count; ++i) {
        SceneObject* o = batch.Root(i);
        if (!o || o->_destroySlot >= 0) continue;
        o->_destroySlot = static_cast<int>(i);
        marked.push_back(o);
    }
    // A hook may have moved a root below another one: when that one goes first, this goes inside it.
    using List = std::vector<std::unique_ptr<SceneObject>>;
    std::vector<std::pair<List*, SceneObject*>> leaving;
    std::vector<SceneObject*> staying;
    for (SceneObject* o : marked) {
        bool inside = false;
        for (const SceneObject* p = o->_parent; p && !inside; p = p->_parent)
            inside = p->_destroySlot >= 0 && p->_destroySlot < o->_destroySlot;
        if (inside || (!o->_parent && !o->_scene))
            staying.push_back(o);
        else
            leaving.emplace_back(o->_parent ? &o->_parent->_children : &o->_scene->_roots, o);
    }
    for (SceneObject* o : staying) o->_destroySlot = -1;
    // Grouped by list; within one, looked up by address in a small open table, so that the siblings that
    // stay are not read. Nothing walks the table: addresses decide no order.
    std::sort(leaving.begin(), leaving.end());
    std::vector<std::unique_ptr<SceneObject>> owned(count);
    std::vector<const SceneObject*> table;
    for (size_t first = 0; first < leaving.size();) {
        List& list = *leaving[first].first;
        size_t end = first;
        while (end < leaving.size() && leaving[end].first == &list) ++end;
        int bits = 4;
        while ((size_t(1) << bits) < 2 * (end - first)) ++bits;
        const size_t mask = (size_t(1) << bits) - 1;
        auto home = [bits](const SceneObject* o) {
            return static_cast<size_t>((reinterpret_cast<uintptr_t>(o) * 0x9E3779B97F4A7C15ull) >>
                                       (64 - bits));
        };
        table.assign(mask + 1, nullptr);
        for (; first < end; ++first) {
            size_t at = home(leaving[first].second);
            while (table[at]) at = (at + 1) & mask;
            table[at] = leaving[first].second;
        }
        auto goes = [&](const SceneObject* o) {
            for (size_t at = home(o); table[at]; at = (at + 1) & mask)
                if (table[at] == o) return true;
            return false;
        };
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            std::unique_ptr<SceneObject>& p = list[i];
            if (goes(p.get())) {
                size_t slot = static_cast<size_t>(p->_destroySlot);
                p->_destroySlot = -1;
                p->_parent = nullptr;
                p->_scene = nullptr;
                owned[slot] = std::move(p);
            } else {
                if (kept != i) list[kept] = std::move(p);
                ++kept;
            }
        }
        list.resize(kept);
    }
    for (auto& o : owned) o.reset();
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
