#pragma once
// A platform for tests and tools: a clock that moves only when told, chosen facts, and a record of what
// the game asked of the device.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace hf {

/// Everything is a plain field that the test sets; `Sleep` moves the clock.
class TestPlatform : public IPlatform {
public:
    struct Vibration {
        double seconds;
        float strength;
    };

    double monotonicSeconds = 1000;
    int64_t wallClockMilliseconds = 1767225600000;  // 2026-01-01T00:00:00Z
    RuntimePlatform platform = RuntimePlatform::Editor;
    DeviceFacts facts;
    AdvertisingIdAnswer advertisingAnswer;
    std::vector<Vibration> vibrations;
    std::vector<std::string> openedUrls;

    TestPlatform();
    /// Moves both clocks.
    void Advance(double seconds);

    double MonotonicSeconds() const override { return monotonicSeconds; }
    int64_t WallClockMilliseconds() const override { return wallClockMilliseconds; }
    void Sleep(double seconds) override { Advance(seconds); }
    RuntimePlatform Platform() const override { return platform; }
    const DeviceFacts& Device() const override { return facts; }
    void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) override;
    void Vibrate(double seconds, float strength) override { vibrations.push_back({seconds, strength}); }
    void OnFrameBegin() override;

protected:
    bool OpenCheckedUrl(const std::string& url) override;

private:
    std::vector<std::function<void(const AdvertisingIdAnswer&)>> _advertisingRequests;
};

}  // namespace hf
