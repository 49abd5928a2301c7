#pragma once
// Resumes routines whose wait is over, at the runtime's routine step and at the end of the frame.
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace hf {

class Runtime;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) : _runtime(runtime) {}
    ~RoutineScheduler();

    /// Runs `routine` for `owner` at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Ends a routine: at once when it waits, or as soon as it next waits when it is running now.
    void Stop(const std::shared_ptr<detail::RoutineState>& state);
    /// Step 5: routines whose wait is over.
    void ResumeDue();
    /// Step 9: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    void StopAll();
    size_t Count() const { return _states.size(); }

    /// Starts a nested routine for the routine being awaited in (used by `co_await Routine`).
    std::shared_ptr<detail::RoutineState> StartNested(detail::RoutineState& parent, Routine child);
    Runtime& GetRuntime() { return _runtime; }

private:
    friend struct Routine::promise_type;
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void Finish(detail::RoutineState& state);
    void DestroyFrame(detail::RoutineState& state);
    void ReapStopped();
    bool IsDue(const detail::RoutineState& s) const;

    Runtime& _runtime;
    std::vector<std::shared_ptr<detail::RoutineState>> _states;
    std::vector<std::shared_ptr<detail::RoutineState>> _stopLater;
    int _depth = 0;
};

}  // namespace hf
