/*
 * Runs routines as coroutines: each co_await stores in the RoutineState what is waited for, and
 * the scheduler's passes resume the frame once that has come. Start and StartNested tie a frame to
 * a state and run it at once to its first wait; after that ResumeDue and ResumeEndOfFrame carry it
 * on. The state is shared by the scheduler, the coroutine's promise and any nested routines, while
 * handles and the owner watch it weakly. A frame may be destroyed only while it is suspended, so a
 * stop made during a resume is queued and carried out by ReapStopped when the outermost resume
 * returns.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace hf {

using detail::RoutineState;
using detail::WaitKind;

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && s->handle && !s->finished && !s->stopRequested;
}

void RoutineHandle::Stop() {
    if (auto s = _state.lock()) {
        if (s->scheduler) s->scheduler->Stop(s);
    }
}

// --- promise -------------------------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& state = h.promise().state;
    // Without a state the routine was never started by a scheduler, so nobody waits for it.
    if (!state) return std::noop_coroutine();
    state->executing = false;
    state->finished = true;
    auto parent = state->parent;
    // A parent that is still executing is inside StartNested, where the child ended before its
    // first wait; await_transform then sees the finished child and goes on without suspending.
    // Only a suspended parent is resumed from here.
    if (parent && parent->handle && !parent->executing && !parent->stopRequested && !parent->finished &&
        parent->wait == WaitKind::Routine && parent->awaited.lock() == state) {
        // The awaiting routine goes on in the same frame, at once.
        parent->wait = WaitKind::None;
        parent->executing = true;
        // Returning the handle transfers control to the parent without growing the stack. The
        // parent's own next wait or end clears the executing flag set above.
        return parent->handle;
    }
    return std::noop_coroutine();
}

// The routine goes on to its final suspend after this, so one that threw counts as finished and
// its parent continues.
void Routine::promise_type::unhandled_exception() {
    const SceneObject* object = nullptr;
    // The life token is checked before the owner pointer is followed, as the component may be gone
    // while its routine still runs.
    if (state && state->ownerLife && state->ownerLife->alive && state->owner)
        object = &state->owner->Object();
    try {
        // Rethrown only to sort the current exception by type.
        throw;
    } catch (const std::exception& e) {
        Runtime::ReportException(object, "routine", e);
    } catch (...) {
        Log::Error("routine: unknown exception");
    }
}

namespace {
Routine::promise_type::WaitAwaiter Wait(RoutineState* s, WaitKind kind, double resumeAt) {
    s->wait = kind;
    s->resumeAt = resumeAt;
    // The frame in which the wait began: IsDue asks for a later one, so even a wait of 0 seconds
    // lasts until the next frame.
    s->waitFrame = s->scheduler->GetRuntime().GetTime().frameCount;
    return {s, false};
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Wait(state.get(), WaitKind::NextFrame, 0);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    auto w = Wait(state.get(), WaitKind::EndOfFrame, 0);
    return w;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    auto& t = state->scheduler->GetRuntime().GetTime();
    // Awaiting 0.5 seconds at time 2.0 gives 2.5: a frame at 2.4 leaves the routine waiting, one
    // at 2.6 resumes it.
    return Wait(state.get(), WaitKind::Seconds, t.time + s.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    auto& t = state->scheduler->GetRuntime().GetTime();
    return Wait(state.get(), WaitKind::RealSeconds, t.unscaledTime + s.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::WaitPredicate(bool (*pred)(const void*),
                                                                        const void* data) {
    // A condition that already holds lets the routine go on without suspending. A routine being
    // stopped does not ask it and suspends, so that its frame can be destroyed.
    if (!state->stopRequested && pred(data)) return {state.get(), true};
    auto w = Wait(state.get(), WaitKind::Until, 0);
    state->predicate = pred;
    state->predicateData = data;
    return w;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine child) {
    // The child runs inside this call up to its first wait, so it may already be over when the
    // call returns.
    auto childState = state->scheduler->StartNested(*state, std::move(child));
    bool done = !childState || childState->finished || !childState->handle;
    if (done || state->stopRequested) {
        state->wait = WaitKind::None;
        // After a stop request this is not ready, which forces a suspension instead of letting the
        // parent run on.
        return {state.get(), !state->stopRequested};
    }
    return {state.get(), false};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    if (!other.IsRunning() && !state->stopRequested) return {state.get(), true};
    auto w = Wait(state.get(), WaitKind::Routine, 0);
    // Held weakly: once the other record is gone, IsDue counts the wait as over. The waiter is not
    // that routine's parent, so it goes on in a ResumeDue pass and not from the final suspend.
    state->awaited = other.State();
    return w;
}

// --- scheduler -----------------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // A refused routine has not been released, so the parameter's destructor frees its frame.
    if (!owner.IsActiveAndEnabled() || owner.Object().IsDormant()) return {};
    auto h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->scheduler = this;
    state->owner = &owner;
    state->ownerLife = owner.Life();
    // Must be set before Resume, because every await reads the state through the promise. It also
    // makes a cycle of frame and state that lasts until the frame is destroyed.
    h.promise().state = state;
    ComponentAccess::Routines(owner).push_back(state);
    _states.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartNested(RoutineState& parent, Routine child) {
    auto h = child.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->scheduler = this;
    state->owner = parent.owner;
    state->ownerLife = parent.ownerLife;
    h.promise().state = state;
    // The parent's record, found through its handle's promise.
    auto parentHandle = Routine::Handle::from_address(parent.handle.address());
    state->parent = parentHandle.promise().state;
    if (state->parent) ++state->parent->nested;
    // Set before the child runs: the final suspend compares these two fields to know that the
    // parent waits for this very child.
    parent.wait = WaitKind::Routine;
    parent.awaited = state;
    if (parent.ownerLife && parent.ownerLife->alive && parent.owner)
        ComponentAccess::Routines(*parent.owner).push_back(state);
    _states.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state->handle || state->finished || state->stopRequested) return;
    state->executing = true;
    state->wait = WaitKind::None;
    // Counts resumes that are inside one another, as when a routine starts another. Frames are
    // reaped only when the outermost has returned, since an inner one may still have callers on
    // the stack.
    ++_depth;
    state->handle.resume();
    --_depth;
    state->executing = false;
    if (_depth == 0) ReapStopped();
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
    if (state.handle) {
        auto h = state.handle;
        // Cleared before the destruction, since destructors of the routine's locals may call back
        // into Stop, which then finds no handle and returns.
        state.handle = nullptr;
        state.finished = true;
        h.destroy();
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || !state->handle || state->finished || state->stopRequested) return;
    // Marked before the nested routines are visited, so that a repeated stop of the same routine
    // ends at the check above.
    state->stopRequested = true;
    // Nested routines end with the routine that awaits them.
    if (state->nested > 0)
        for (auto& other : std::vector(_states))
            if (other->parent == state) Stop(other);
    if (state->executing || _depth > 0) {
        _stopLater.push_back(state);
    } else {
        DestroyFrame(*state);
    }
}

void RoutineScheduler::ReapStopped() {
    while (!_stopLater.empty()) {
        // The list is moved out because destroying a frame can queue further stops; the loop runs
        // until none are left.
        auto list = std::move(_stopLater);
        _stopLater.clear();
        for (auto& s : list)
            if (!s->executing)
                DestroyFrame(*s);
            else
                _stopLater.push_back(s);
        if (_depth > 0) break;
    }
    // Finished routines release their frames; records of routines that waited on them see them end.
    for (auto& s : _states)
        if (s->finished && s->handle && !s->executing) DestroyFrame(*s);
    std::erase_if(_states, [](const std::shared_ptr<RoutineState>& s) {
        if (s->handle) return false;
        // The child's link counted in the parent's nested total, so both go together; dropping it
        // also lets the parent's record be freed.
        if (s->parent) --s->parent->nested;
        s->parent.reset();
        return true;
    });
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    const Time& t = _runtime.GetTime();
    bool nextFrame = t.frameCount > s.waitFrame;
    switch (s.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::NextFrame:
            return nextFrame;
        // These waits are left to ResumeEndOfFrame.
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Seconds:
            return nextFrame && t.time >= s.resumeAt;
        case WaitKind::RealSeconds:
            return nextFrame && t.unscaledTime >= s.resumeAt;
        case WaitKind::Until:
            return nextFrame && s.predicate(s.predicateData);
        case WaitKind::Routine: {
            auto other = s.awaited.lock();
            // There is no next-frame condition here: a waiter that comes later in the pass than
            // the routine it waits for goes on in the same frame.
            return !other || !other->handle || other->finished || other->stopRequested;
        }
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Resumed routines may start others and so grow the list. The copy keeps the loop valid, and
    // routines started during the pass, which have already run to their first wait, are not
    // visited until the next one.
    auto snapshot = _states;
    for (auto& s : snapshot) {
        if (!s->handle || s->finished || s->stopRequested || s->executing) continue;
        // The owner has gone, so the routine is stopped before its condition, which may refer to
        // that owner, is evaluated.
        if (!s->ownerLife || !s->ownerLife->alive) {
            Stop(s);
            continue;
        }
        bool due = false;
        try {
            due = IsDue(*s);
        } catch (const std::exception& e) {
            // A condition that throws ends its routine; the others still get their turn.
            Runtime::ReportException(&s->owner->Object(), "routine condition", e);
            Stop(s);
            continue;
        }
        if (due) Resume(s);
    }
    ReapStopped();
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto snapshot = _states;
    long frame = _runtime.GetTime().frameCount;
    for (auto& s : snapshot) {
        if (!s->handle || s->finished || s->stopRequested || s->executing) continue;
        if (s->wait == WaitKind::EndOfFrame && s->waitFrame <= frame) {
            // One that waits again for the end of the frame from here waits for the next frame's end.
            s->waitFrame = frame + 1;
            Resume(s);
        }
    }
    // Keep end-of-frame waits begun during this pass for the next frame.
    for (auto& s : _states)
        if (s->wait == WaitKind::EndOfFrame && s->waitFrame == frame) s->waitFrame = frame + 1;
    ReapStopped();
}

void RoutineScheduler::StopAll() {
    for (auto& s : std::vector(_states)) {
        s->stopRequested = true;
        // An executing frame is on the call stack and cannot be destroyed from here.
        if (!s->executing) DestroyFrame(*s);
    }
    if (_depth == 0) _states.clear();
}

}  // namespace hf
