#include "game/profile/RandomService.h"

#include <chrono>

namespace hive {

int64_t RandomService::NowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t RandomService::GenerateId() {
    constexpr int maxSequence = (1 << 12) - 1;
    int64_t now = NowMilliseconds() - Epoch;
    // A clock that steps back must not repeat ids: keep counting in the last millisecond.
    if (now < _lastMillisecond) now = _lastMillisecond;
    if (now == _lastMillisecond) {
        if (_sequence == maxSequence) {
            while (now <= _lastMillisecond) now = NowMilliseconds() - Epoch;
            _sequence = 0;
        } else {
            ++_sequence;
        }
    } else {
        _sequence = 0;
    }
    _lastMillisecond = now;
    return ((now & ((int64_t{1} << 41) - 1)) << 22) | (int64_t{GeneratorNumber} << 12) | _sequence;
}

}  // namespace hive
