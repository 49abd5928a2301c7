/*
 * Supplies a simulated device whose clocks, facts and answers are plain fields. Time moves through
 * Advance(), which Sleep() also uses, or by setting the fields. Advertising id requests wait in a
 * queue until OnFrameBegin() answers them, while opened addresses are only recorded.
 */
#include "engine/platform/TestPlatform.h"

#include <cmath>

namespace hf {

TestPlatform::TestPlatform() {
    facts.deviceId = "00000000-0000-4000-8000-000000000000";
    facts.model = "Test Device";
    facts.operatingSystem = "Test OS 1.0";
    facts.language = "English";
    facts.reachability = NetworkReachability::ViaLocalAreaNetwork;
    facts.processorType = "Test CPU";
    facts.processorCount = 4;
    facts.processorFrequencyMHz = 2000;
    facts.timeZone = "UTC";
    facts.systemMemoryMB = 4096;
    facts.applicationId = "test.app";
    facts.version = "0.0.0";
    facts.engineVersion = EngineVersion;
}

void TestPlatform::Advance(double seconds) {
    monotonicSeconds += seconds;
    // Rounded to the nearest millisecond on each call: 0.0166 s adds 17.
    wallClockMilliseconds += static_cast<int64_t>(std::llround(seconds * 1000));
}

void TestPlatform::RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) {
    _advertisingRequests.push_back(std::move(answer));
}

void TestPlatform::OnFrameBegin() {
    // The queue is emptied before the answers run, so a callback may request again; that request
    // waits for the next frame.
    auto requests = std::move(_advertisingRequests);
    _advertisingRequests.clear();
    for (auto& answer : requests) answer(advertisingAnswer);
}

bool TestPlatform::OpenCheckedUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace hf
