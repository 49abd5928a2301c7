#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the runtime.
#include <coroutine>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace hf {

class Component;
class RoutineScheduler;

namespace detail {
enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };

/// The live record of one routine; handles watch it weakly.
struct RoutineState {
    std::coroutine_handle<> handle;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    bool (*predicate)(const void*) = nullptr;
    const void* predicateData = nullptr;
    std::weak_ptr<RoutineState> awaited;   // the routine this one waits for
    std::shared_ptr<RoutineState> parent;  // the routine that waits for this one, if nested
    // At least as many as the scheduler's records whose parent this is: a stop looks for nested routines
    // to end only where there may be some.
    int nested = 0;
    bool executing = false;
    bool stopRequested = false;
    bool finished = false;
    long waitFrame = 0;
};
}  // namespace detail

/// Reports whether a routine still runs, and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const {
        return !_state.owner_before(o._state) && !o._state.owner_before(_state);
    }
    const std::weak_ptr<detail::RoutineState>& State() const { return _state; }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

/// Waits until the next frame's routine step.
struct NextFrame {};
/// Waits until the end of this frame, after drawing.
struct EndOfFrame {};
/// Waits for scaled seconds: at time scale 0 it never ends.
struct Seconds {
    double seconds;
};
/// Waits for real seconds, whatever the time scale.
struct RealSeconds {
    double seconds;
};
/// Waits until a condition holds; checked at once and then at every frame's routine step. The closure
/// must be trivially copyable (`[this]`, `[&]`): g++ 12 destroys by-value captures of a lambda written
/// inside `co_await` twice, so give any other callback a name first.
template <class F>
struct Until {
    static_assert(std::is_trivially_copyable_v<F>,
                  "Until takes a trivially copyable closure; name any other callback before awaiting it");
    explicit Until(F f) : fn(f) {}
    F fn;
};
/// Waits while a condition holds; the same rules as `Until`.
template <class F>
struct While {
    static_assert(std::is_trivially_copyable_v<F>,
                  "While takes a trivially copyable closure; name any other callback before awaiting it");
    explicit While(F f) : fn(f) {}
    F fn;
};

/// A routine's return type. Start it with `Component::StartRoutine`, or await it inside another routine,
/// which then waits for it to end.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }

    struct Awaiter;

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            detail::RoutineState* state;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) noexcept { state->executing = false; }
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(Seconds s);
        WaitAwaiter await_transform(RealSeconds s);
        template <class F>
        WaitAwaiter await_transform(Until<F> u) {
            static_assert(sizeof(F) <= sizeof(void*) * 4);
            return WaitPredicate([](const void* p) { return static_cast<const Until<F>*>(p)->fn(); },
                                 StashPredicate(u));
        }
        template <class F>
        WaitAwaiter await_transform(While<F> w) {
            return WaitPredicate([](const void* p) { return !static_cast<const While<F>*>(p)->fn(); },
                                 StashPredicate(w));
        }
        /// Awaiting a new routine runs it at once under the same owner and waits for its end.
        WaitAwaiter await_transform(Routine child);
        /// Awaiting a handle waits until that routine no longer runs.
        WaitAwaiter await_transform(RoutineHandle other);

        // The predicate's closure lives in the frame until the wait ends.
        alignas(std::max_align_t) unsigned char predicateStore[sizeof(void*) * 4 + 16];
        template <class W>
        const void* StashPredicate(const W& w) {
            static_assert(sizeof(W) <= sizeof(predicateStore));
            std::memcpy(predicateStore, &w, sizeof(W));
            return predicateStore;
        }
        WaitAwaiter WaitPredicate(bool (*pred)(const void*), const void* data);
    };

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

}  // namespace hf
