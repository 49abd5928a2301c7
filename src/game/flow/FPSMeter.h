/*
 * The meter has no scene object of its own, so its sampling routine runs on a shared coroutine
 * runner, and its result goes both to callers and to the analytics data.
 */
#pragma once
// Samples the frame rate twice a second of game time for the session record.
#include <deque>

#include "game/flow/CoroutineRunner.h"

namespace hf {
class Runtime;
}

namespace hive {

class IPersistenceProgressService;

class IFPSMeter {
public:
    virtual ~IFPSMeter() = default;
    virtual void Begin() = 0;
    virtual void Break() = 0;
    virtual float AverageFPS() const = 0;
};

class FPSMeter : public IFPSMeter {
public:
    // Keeps references, so the runner, the progress service and the runtime must outlive the
    // meter.
    FPSMeter(ICoroutineRunner& runner, IPersistenceProgressService& progressService, hf::Runtime& runtime)
        : _runner(runner), _progressService(progressService), _runtime(runtime) {}
    void Begin() override;
    void Break() override;
    float AverageFPS() const override;

private:
    hf::Routine LoopFPSCheck();
    void CaptureFrame();
    bool NeedDequeue() const;
    float CurrentFPS() const;
    void RefreshFPSData();

    ICoroutineRunner& _runner;
    IPersistenceProgressService& _progressService;
    hf::Runtime& _runtime;
    // Oldest sample at the front, newest at the back.
    std::deque<float> _capturedFrames;
    int _framesCount = 10;
    // Set by Begin and needed by Break to stop the same routine.
    hf::RoutineHandle _routine;
};

}  // namespace hive
