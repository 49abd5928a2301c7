#pragma once
// Requests to outside servers that never hold up a frame: started at once, advanced a little at step 1 of
// each frame (and while the application is paused), answered through a callback.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace hf {

struct HttpOptions {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
};

/// HTTP and HTTPS with the peer's certificate checked. Each request gets exactly one answer, on the main
/// thread, from `Pump()` or `Flush()`: status 0 and an error text when no answer came back.
class HttpClient : public RuntimeModule {
public:
    using Callback = std::function<void(int status, const std::string& body, const std::string& error)>;
    /// Bodies larger than this are cut off with an error.
    static constexpr size_t MaxResponseBytes = 8 * 1024 * 1024;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a POST; `headers` are "Name: value" lines.
    void Post(const std::string& url, std::string body, std::vector<std::string> headers, Callback callback);
    /// Moves every request on without waiting, and answers the finished ones.
    void Pump();
    /// Waits at most `maxSeconds` for the requests in flight (at quit); the rest are abandoned with an
    /// error. Returns whether all finished.
    bool Flush(double maxSeconds);
    size_t InFlight() const { return _requests.size() + _refused.size(); }

    void OnFrameBegin() override { Pump(); }

private:
    struct Request;
    void Answer(std::vector<std::unique_ptr<Request>>& done);

    HttpOptions _options;
    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Request>> _requests;
    std::vector<std::unique_ptr<Request>> _refused;  // answered at the next pump, never inside `Post`
};

}  // namespace hf
