#include "sdk/DeferredCalls.h"

namespace sdk {

void DeferredCalls::After(double seconds, std::function<void()> call) {
    _calls.push_back({_clock + (seconds > 0 ? seconds : 0), std::move(call)});
}

void DeferredCalls::Update(double seconds) {
    _clock += seconds;
    std::vector<Call> due;
    std::vector<Call> later;
    for (auto& c : _calls) (c.due <= _clock ? due : later).push_back(std::move(c));
    _calls = std::move(later);
    for (auto& c : due) c.fn();
}

}  // namespace sdk
