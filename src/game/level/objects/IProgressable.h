#pragma once
// Something whose progress a world-space filler shows.
#include "engine/core/Signal.h"

namespace hive {

class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual hf::Signal<>& Started() = 0;
    virtual hf::Signal<>& Completed() = 0;
    virtual hf::Signal<>& Paused() = 0;
    /// Raised with the progress, in 0..1.
    virtual hf::Signal<float>& Updated() = 0;
};

}  // namespace hive
