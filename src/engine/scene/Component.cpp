/*
 * Carries a component through enabling, injection, destruction and its routines, mostly by
 * checking its flags and handing the work to the Runtime or the RoutineScheduler.
 * ComponentAccess::Create runs OnCreated once and then registers the component if it is active;
 * before that, SetEnabled only records and reports the new value. Routines are held here weakly,
 * while the scheduler owns their records.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace hf {

size_t detail::NextCastSlot() {
    // One counter outside the template serves every CastSlot instantiation, so no two classes
    // share a slot: the first class asked for gets 0, the next 1.
    static size_t slots = 0;
    return slots++;
}

Runtime& Component::GetRuntime() const {
    return _object->GetRuntime();
}
const Time& Component::GetTime() const {
    return _object->GetRuntime().GetTime();
}

void Component::Describe(Fields&) {}

void Component::Destroy() {
    if (_destroyed || !_object) return;
    GetRuntime().QueueDestroy(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Reported before the early return, so watchers also hear of changes made before creation or
    // on a dormant object.
    ReportObjectChange();
    if (!_created || _destroyed || _object->IsDormant()) return;
    if (enabled && _object->ActiveInHierarchy() && !_enabledCalled) GetRuntime().Register(*this);
    if (!enabled && _enabledCalled) GetRuntime().Unregister(*this);
}

void Component::WatchObject() {
    _watchesObject = true;
    if (_object) _object->_watched = true;
}

void Component::ReportObjectChange() const {
    if (_object) _object->ReportChange();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _object && _object->ActiveInHierarchy() && !_object->IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_object || _object->IsDormant()) return {};
    return GetRuntime().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // Taken out first, because stopping a routine can destroy its frame, and destructors run there
    // may touch the member list again.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines)
        if (auto s = weak.lock()) GetRuntime().Routines().Stop(s);
}

size_t Component::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& weak : _routines)
        if (auto s = weak.lock(); s && s->handle && !s->finished && !s->stopRequested) ++n;
    return n;
}

void ComponentAccess::Create(Component& c) {
    if (c._created) return;
    // Set before the hook, so that a nested call returns at once and SetEnabled already works
    // inside OnCreated.
    c._created = true;
    Runtime& rt = c.GetRuntime();
    try {
        c.OnCreated();
    } catch (const std::exception& e) {
        Runtime::ReportException(&c.Object(), "OnCreated", e);
    }
    // The flags are read again because OnCreated may have changed them. A component whose hook
    // threw a std::exception is still registered.
    if (!c._destroyed && c._enabled && c.Object().ActiveInHierarchy() && !c._enabledCalled) rt.Register(c);
}

void ComponentAccess::FinishInjection(Component& c) {
    if (!c._awaitingInjection) return;
    c._awaitingInjection = false;
    // It was kept off the frame lists until now.
    if (c._enabledCalled) c.GetRuntime().AddToLists(c);
}

}  // namespace hf
