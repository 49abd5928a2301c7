/*
 * Translates between the layer's types and the runtime's: request headers and answers for the HTTP
 * client, and field by field the facts about the device.
 */
#include "kestrum/PlatformBindings.h"

namespace kestrum {

void PlatformHttpPoster::Post(const std::string& url, std::string body, const HttpHeaders& headers,
                              std::function<void(const HttpResult&)> done) {
    std::vector<std::string> lines;
    lines.reserve(headers.size());
    // The client takes each header as one line, such as "Content-Type: application/json".
    for (auto& [name, value] : headers) lines.push_back(name + ": " + value);
    _client.Post(url, std::move(body), std::move(lines),
                 [done = std::move(done)](int status, const std::string& answer, const std::string& error) {
                     if (!done) return;
                     HttpResult result;
                     // Status 0 stands for a request that got no HTTP answer. A status such as 404
                     // is an answer, so its body is passed on with transportError false.
                     result.transportError = status == 0;
                     result.status = status;
                     result.body = answer;
                     result.error = error;
                     done(result);
                 });
}

DeviceFacts PlatformDevice::Facts() const {
    const hf::DeviceFacts& d = _platform.Device();
    DeviceFacts f;
    f.deviceKey = d.deviceId;
    f.model = d.model;
    f.osVersion = d.operatingSystem;
    f.memoryMb = d.systemMemoryMB;
    f.processorCount = d.processorCount;
    f.processorFrequencyMhz = d.processorFrequencyMHz;
    f.processorType = d.processorType;
    f.appVersion = d.version;
    f.bundleId = d.applicationId;
    f.installerName = d.installerName;
    return f;
}

void PlatformDevice::RequestAdvertisingId(std::function<void(const std::string&)> done) {
    _platform.RequestAdvertisingId([done = std::move(done)](const hf::AdvertisingIdAnswer& answer) {
        // Only the id is handed on, and a caller may pass an empty callback.
        if (done) done(answer.advertisingId);
    });
}

}  // namespace kestrum
