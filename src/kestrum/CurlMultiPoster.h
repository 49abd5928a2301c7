#pragma once
// A thin HTTP poster on libcurl's multi interface, pumped at the start of every frame. It stands in for
// the platform's HTTP client, which the layer reaches through the same `IHttpPoster`.
#include <memory>

#include "engine/scene/Runtime.h"
#include "kestrum/OvPlatform.h"

namespace kestrum {

/// Sends requests without blocking a frame; each ends through its callback when a pump finds it done.
class CurlMultiPoster : public hf::RuntimeModule, public IHttpPoster {
public:
    /// Connecting may take at most `connectSeconds`, the whole request at most `totalSeconds`.
    explicit CurlMultiPoster(double connectSeconds = 5, double totalSeconds = 15);
    ~CurlMultiPoster() override;

    void Post(const std::string& url, std::string body, const HttpHeaders& headers,
              std::function<void(const HttpResult&)> done) override;
    void Flush(double seconds) override;
    /// Advances the transfers and ends the finished ones; never waits.
    void Pump();
    size_t Pending() const;

    void OnFrameBegin() override { Pump(); }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Adds a poster to `runtime`, pumped at the start of each of its frames.
CurlMultiPoster& AddCurlMultiPoster(hf::Runtime& runtime);

}  // namespace kestrum
