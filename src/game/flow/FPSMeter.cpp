/*
 * Measures the frame rate in a routine that runs between Begin and Break. Twice a second it takes
 * the rate of the current frame, adds it to a short queue and writes the queue's average to the
 * session record.
 */
#include "game/flow/FPSMeter.h"

#include <numeric>

#include "engine/scene/Runtime.h"
#include "game/profile/PersistenceProgressService.h"

namespace hive {

void FPSMeter::Begin() {
    _routine = _runner.StartCoroutine(LoopFPSCheck());
}

// Stops the sampling but keeps the captured samples, so the average can still be read and a later
// Begin continues from them.
void FPSMeter::Break() {
    _runner.StopCoroutine(_routine);
}

float FPSMeter::AverageFPS() const {
    // Before the first sample there is nothing to divide by, so the average is 0.
    if (_capturedFrames.empty()) return 0;
    return std::accumulate(_capturedFrames.begin(), _capturedFrames.end(), 0.f) /
           static_cast<float>(_capturedFrames.size());
}

hf::Routine FPSMeter::LoopFPSCheck() {
    while (true) {
        co_await hf::Seconds{0.5};
        CaptureFrame();
        RefreshFPSData();
    }
}

void FPSMeter::CaptureFrame() {
    // Dropped only once more than the count are held, so the queue keeps up to one more than the count.
    if (NeedDequeue()) _capturedFrames.pop_front();
    _capturedFrames.push_back(CurrentFPS());
}

bool FPSMeter::NeedDequeue() const {
    // With a count of 10, ten held samples still give false and the eleventh is added; from then
    // on each new sample pushes the oldest out.
    return static_cast<int>(_capturedFrames.size()) > _framesCount;
}

float FPSMeter::CurrentFPS() const {
    float dt = _runtime.GetTime().deltaTime;
    // A frame of 0.02 s gives 50. A zero frame time counts as 0 instead of dividing by zero.
    return dt > 0 ? 1.f / dt : 0.f;
}

void FPSMeter::RefreshFPSData() {
    // Without analytics data the write is skipped, while the samples stay in the queue for the
    // next refresh.
    if (AnalyticsData* data = _progressService.GetAnalyticsData()) data->CurrentSession.FPS = AverageFPS();
}

}  // namespace hive
