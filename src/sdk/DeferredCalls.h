#pragma once
// Calls that a stand-in service answers on a later frame, as a real one answers from its own thread.
#include <functional>
#include <vector>

namespace sdk {

/// A queue of calls, each run at the first update that comes at least `seconds` after it was queued.
class DeferredCalls {
public:
    void After(double seconds, std::function<void()> call);
    /// Runs the calls that are due; calls queued while it runs wait for the next update.
    void Update(double seconds);
    size_t Pending() const { return _calls.size(); }

private:
    struct Call {
        double due;
        std::function<void()> fn;
    };
    double _clock = 0;
    std::vector<Call> _calls;
};

}  // namespace sdk
