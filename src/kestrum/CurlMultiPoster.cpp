/*
 * Sends HTTP POST requests through one libcurl multi handle, without a thread of its own. Post
 * stores a request and starts it, Pump moves all transfers on, and Finish frees a completed one
 * and runs its callback. The request map owns everything a transfer needs until then, keyed by the
 * easy handle that libcurl reports back. Transfers advance only while Pump or Flush is called, and
 * there is no locking, so calls must not overlap across threads.
 */
#include "kestrum/CurlMultiPoster.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/Log.h"

namespace kestrum {

namespace {
constexpr size_t MaxResponseBytes = 1 << 20;

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* out = static_cast<std::string*>(user);
    size_t n = size * count;
    // The answer is not ours to trust: keep a bounded part of it.
    if (out->size() < MaxResponseBytes) out->append(data, std::min(n, MaxResponseBytes - out->size()));
    // The full size is returned even when bytes were dropped, because libcurl aborts the transfer
    // on a smaller number. With 1,048,000 bytes held and 4,096 arriving, 576 are kept and 4,096 is
    // returned.
    return n;
}
}  // namespace

struct CurlMultiPoster::Impl {
    // libcurl keeps raw pointers to the body, response and error buffer, so a request must not
    // move in memory while its transfer runs; the unique_ptr in the map ensures that.
    struct Request {
        std::string body;
        std::string response;
        curl_slist* headers = nullptr;
        std::function<void(const HttpResult&)> done;
        char error[CURL_ERROR_SIZE] = {};
    };
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Request>> requests;
    long connectMs, totalMs;

    void Finish(CURL* easy, CURLcode code) {
        auto it = requests.find(easy);
        if (it == requests.end()) return;
        // Taken out of the map before the callback runs, so the callback may call Post on this
        // poster and Pending no longer counts this request.
        std::unique_ptr<Request> request = std::move(it->second);
        requests.erase(it);
        HttpResult result;
        result.transportError = code != CURLE_OK;
        // An answer such as 404 is no transport error; only the status shows it.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        result.body = std::move(request->response);
        // On success this reads "No error", so test transportError and not whether the text is
        // empty.
        result.error = request->error[0] ? request->error : curl_easy_strerror(code);
        // The handle leaves the multi handle before its cleanup, and the header list is freed last
        // because the handle refers to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(request->headers);
        if (request->done) {
            try {
                request->done(result);
            } catch (const std::exception& e) {
                hf::Log::Error("HTTP callback failed: {}", e.what());
            }
        }
    }
};

CurlMultiPoster::CurlMultiPoster(double connectSeconds, double totalSeconds)
    : _impl(std::make_unique<Impl>()) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    _impl->multi = curl_multi_init();
    _impl->connectMs = static_cast<long>(connectSeconds * 1000);
    _impl->totalMs = static_cast<long>(totalSeconds * 1000);
}

// Requests still in flight are dropped without their callbacks being run.
CurlMultiPoster::~CurlMultiPoster() {
    for (auto& [easy, request] : _impl->requests) {
        curl_multi_remove_handle(_impl->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(request->headers);
    }
    _impl->requests.clear();
    if (_impl->multi) curl_multi_cleanup(_impl->multi);
}

void CurlMultiPoster::Post(const std::string& url, std::string body, const HttpHeaders& headers,
                           std::function<void(const HttpResult&)> done) {
    CURL* easy = curl_easy_init();
    if (!easy || !_impl->multi) {
        if (easy) curl_easy_cleanup(easy);
        // Here the callback runs before Post returns.
        if (done) done(HttpResult{true, 0, {}, "no HTTP client"});
        return;
    }
    auto request = std::make_unique<Impl::Request>();
    request->body = std::move(body);
    request->done = std::move(done);
    for (auto& [name, value] : headers)
        request->headers = curl_slist_append(request->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.data());
    // The explicit size lets the body contain zero bytes; libcurl would otherwise measure it with
    // strlen.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->response);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _impl->connectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _impl->totalMs);
    _impl->requests[easy] = std::move(request);
    curl_multi_add_handle(_impl->multi, easy);
    // Starts the transfer now instead of at the next frame. Callbacks of finished requests can
    // therefore run inside Post.
    Pump();
}

void CurlMultiPoster::Pump() {
    if (!_impl->multi || _impl->requests.empty()) return;
    int running = 0;
    curl_multi_perform(_impl->multi, &running);
    int left = 0;
    // Results are copied out first, because removing a handle in Finish invalidates the message
    // that libcurl returned for it.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    while (CURLMsg* msg = curl_multi_info_read(_impl->multi, &left))
        if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
    for (auto& [easy, code] : finished) _impl->Finish(easy, code);
}

// Waits until nothing is pending or the time is up; what remains stays pending for later pumps.
void CurlMultiPoster::Flush(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Pump();
    while (!_impl->requests.empty()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        // Each wait lasts 50 ms at most: with 120 ms left and no traffic, the waits are about 50,
        // 50 and 20 ms.
        curl_multi_poll(_impl->multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
        Pump();
    }
}

size_t CurlMultiPoster::Pending() const {
    return _impl->requests.size();
}

CurlMultiPoster& AddCurlMultiPoster(hf::Runtime& runtime) {
    if (auto* existing = runtime.FindModule<CurlMultiPoster>()) return *existing;
    return runtime.AddModule(std::make_unique<CurlMultiPoster>(), hf::module_order::Platform + 20);
}

}  // namespace kestrum
